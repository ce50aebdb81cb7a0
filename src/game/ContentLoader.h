#pragma once

#include <string>
#include <string_view>

#include "game/GameContent.h"

namespace tycoon {

// Reads the authored economy (mines.json and locks.json) and checks it whole before the game
// starts: any fault throws a ContentError naming the file, the mine or lock and the field, so that
// broken content never reaches a running game.
class ContentLoader {
 public:
  static constexpr std::string_view MinesFileName = "mines.json";
  static constexpr std::string_view LocksFileName = "locks.json";

  // Reads both files from the folder.
  static GameContent LoadFolder(const std::string& folder);
  // The same from texts already read; the names are used in messages only.
  static GameContent Parse(const std::string& minesName, std::string_view minesText,
                           const std::string& locksName, std::string_view locksText);
};

}  // namespace tycoon
