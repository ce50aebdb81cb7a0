#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tycoon::testing {

// The order of the folders of src/, lowest first:
//   numerics, engine <- platform <- economy <- rewards, analytics, services <- ui <- game
// A file may include its own folder and the rows below its own. Folders of one row never reach
// each other (they meet through an interface of a lower layer), and nothing reaches a platform
// back end: back ends are chosen by the programs.
class LayerRules {
 public:
  // The layer folder a path under src/ belongs to ("platform/native/SqliteKeyValueStore.h" ->
  // "platform/native"), if it is one of the table's.
  static std::optional<std::string> FolderOf(std::string_view path);

  // Why `fromFolder` may not include `included` (a path under src/), or nothing if it may.
  static std::optional<std::string> Refusal(std::string_view fromFolder, std::string_view included);
};

}  // namespace tycoon::testing
