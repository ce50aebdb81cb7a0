/*
 * Turns a stored value into one tagged text and back, so that the integer 5 ("i5") and the text
 * "5" ("s5") stay apart.
 */
#include "platform/StoredValueCodec.h"

#include <charconv>
#include <cstdint>

namespace tycoon {

std::string StoredValueCodec::Encode(const StorageBackend::Value& value) {
  if (const auto* number = std::get_if<std::int32_t>(&value)) {
    return "i" + std::to_string(*number);
  }
  return "s" + std::get<std::string>(value);
}

std::optional<StorageBackend::Value> StoredValueCodec::Decode(std::string_view stored) {
  if (stored.empty()) return std::nullopt;
  const std::string_view body = stored.substr(1);
  // Any body will do for a text, even none: "s" alone is the empty text.
  if (stored[0] == 's') return StorageBackend::Value(std::string(body));
  if (stored[0] != 'i' || body.empty()) return std::nullopt;
  std::int32_t number = 0;
  const char* end = body.data() + body.size();
  const auto [rest, error] = std::from_chars(body.data(), end, number);
  // Parsing stops at the first character that is no digit, so "i12x" gives 12 with "x" left over
  // and is refused.
  if (error != std::errc() || rest != end) return std::nullopt;
  return StorageBackend::Value(number);
}

}  // namespace tycoon
