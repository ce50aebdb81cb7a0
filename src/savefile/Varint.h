#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tycoon {

// Unsigned integers as base-128 varints: seven bits a byte, the high bit set on all but the last.
// What the save text's packed entries and its compressed stream count with.
struct Varint {
  static void Put(std::string& out, std::uint64_t value) {
    while (value >= 0x80) {
      out += static_cast<char>((value & 0x7f) | 0x80);
      value >>= 7;
    }
    out += static_cast<char>(value);
  }

  // The varint at `at`, which moves past it; nothing when the bytes end first or it runs past
  // 64 bits.
  static std::optional<std::uint64_t> Get(std::string_view in, std::size_t& at) {
    std::uint64_t value = 0;
    for (int shift = 0; shift < 64; shift += 7) {
      if (at >= in.size()) return std::nullopt;
      const auto byte = static_cast<unsigned char>(in[at++]);
      value |= static_cast<std::uint64_t>(byte & 0x7f) << shift;
      if ((byte & 0x80) == 0) return value;
    }
    return std::nullopt;
  }
};

}  // namespace tycoon
