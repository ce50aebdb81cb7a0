#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/StringTable.h"

namespace tycoon {

// The string tables the page fetched for the player's locale (web/js/strings.mjs: the browser's
// languages in order, English when none of them is shipped), as the page hands them over.
class FetchedStringTables {
 public:
  // The fetched file's tables: {"TableName": {"key": "text", ...}, ...}. A file that is not
  // such an object gives no tables (every lookup then shows its key) and one error in the log.
  static std::vector<StringTable> FromPage();
  static std::vector<StringTable> Parse(std::string_view locale, std::string_view json);
};

}  // namespace tycoon
