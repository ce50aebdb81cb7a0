/*
 * Turns bytes into base64 text and back, three bytes to four characters of six bits. Encode looks
 * characters up in Alphabet; Decode uses Values, the reverse table built from it at compile time,
 * and gathers a group in n until four characters are held. A failed check drops the bytes decoded
 * so far and returns nullopt.
 */
#include "savefile/Base64.h"

#include <array>
#include <cstdint>

namespace tycoon {
namespace {

constexpr std::string_view Alphabet =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

constexpr std::array<std::int8_t, 256> MakeValues() {
  std::array<std::int8_t, 256> values{};
  // -1 marks a byte outside the alphabet; 0 would not do, since it is the value of 'A'.
  for (auto& v : values) v = -1;
  for (std::size_t i = 0; i < Alphabet.size(); ++i) {
    values[static_cast<unsigned char>(Alphabet[i])] = static_cast<std::int8_t>(i);
  }
  return values;
}
constexpr std::array<std::int8_t, 256> Values = MakeValues();

bool IsSpace(char c) { return c == ' ' || c == '\n' || c == '\r' || c == '\t'; }

}  // namespace

std::string Base64::Encode(std::string_view bytes) {
  std::string text;
  text.reserve((bytes.size() + 2) / 3 * 4);
  std::size_t i = 0;
  for (; i + 3 <= bytes.size(); i += 3) {
    const std::uint32_t n = (static_cast<unsigned char>(bytes[i]) << 16) |
                            (static_cast<unsigned char>(bytes[i + 1]) << 8) |
                            static_cast<unsigned char>(bytes[i + 2]);
    for (int shift : {18, 12, 6, 0}) text += Alphabet[(n >> shift) & 63];
  }
  const std::size_t rest = bytes.size() - i;
  if (rest > 0) {
    // One byte left over gives two characters and two '=', two bytes give three and one: "M"
    // becomes "TQ==".
    std::uint32_t n = static_cast<unsigned char>(bytes[i]) << 16;
    if (rest == 2) n |= static_cast<unsigned char>(bytes[i + 1]) << 8;
    text += Alphabet[(n >> 18) & 63];
    text += Alphabet[(n >> 12) & 63];
    text += rest == 2 ? Alphabet[(n >> 6) & 63] : '=';
    text += '=';
  }
  return text;
}

std::optional<std::string> Base64::Decode(std::string_view text) {
  std::string bytes;
  bytes.reserve(text.size() / 4 * 3);
  std::uint32_t n = 0;
  int held = 0;
  int padding = 0;
  for (char c : text) {
    if (IsSpace(c)) continue;
    if (c == '=') {
      ++padding;
      if (padding > 2) return std::nullopt;
      // Padding shifts in six zero bits, so the real bytes keep their places in the 24-bit group.
      n <<= 6;
      ++held;
    } else {
      const std::int8_t value = Values[static_cast<unsigned char>(c)];
      if (value < 0 || padding > 0) return std::nullopt;
      n = (n << 6) | static_cast<std::uint32_t>(value);
      ++held;
    }
    if (held == 4) {
      bytes += static_cast<char>((n >> 16) & 0xff);
      if (padding < 2) bytes += static_cast<char>((n >> 8) & 0xff);
      if (padding < 1) bytes += static_cast<char>(n & 0xff);
      n = 0;
      held = 0;
      if (padding > 0) padding = 3;  // nothing may follow the padding
    }
  }
  // A group left unfinished, such as "TQ" without its "==", is refused.
  if (held != 0) return std::nullopt;
  return bytes;
}

}  // namespace tycoon
