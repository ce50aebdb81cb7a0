/*
 * Computes the CRC a byte at a time; the eight shift-and-XOR steps for a byte value are looked up
 * in Table, which is built at compile time.
 */
#include "savefile/Crc32.h"

#include <array>

namespace tycoon {
namespace {

constexpr std::array<std::uint32_t, 256> MakeTable() {
  std::array<std::uint32_t, 256> table{};
  for (std::uint32_t i = 0; i < 256; ++i) {
    std::uint32_t c = i;
    for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
    table[i] = c;
  }
  return table;
}
constexpr std::array<std::uint32_t, 256> Table = MakeTable();

}  // namespace

std::uint32_t Crc32::Of(std::string_view bytes) {
  // Empty input gives 0, as the two inversions cancel.
  std::uint32_t crc = 0xFFFFFFFFu;
  for (char c : bytes) crc = Table[(crc ^ static_cast<unsigned char>(c)) & 0xff] ^ (crc >> 8);
  return crc ^ 0xFFFFFFFFu;
}

}  // namespace tycoon
