#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tycoon {

// The standard alphabet with padding: text that survives a chat, an e-mail or a notes app.
class Base64 {
 public:
  static std::string Encode(std::string_view bytes);
  // Whitespace anywhere is skipped (a pasted text may be re-wrapped); any other character
  // outside the alphabet, or a length that is not whole, gives nothing.
  static std::optional<std::string> Decode(std::string_view text);
};

}  // namespace tycoon
