#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/StorageBackend.h"

namespace tycoon {

// A storage of texts only (the browser's localStorage) keeps the saved game's integers and texts
// apart by a tag at the start of each stored text: "i" and the decimal integer, or "s" and the
// text itself.
class StoredValueCodec {
 public:
  static std::string Encode(const StorageBackend::Value& value);
  // Nothing for a text that no write of ours makes (no tag, a number out of the 32-bit range).
  static std::optional<StorageBackend::Value> Decode(std::string_view stored);
};

}  // namespace tycoon
