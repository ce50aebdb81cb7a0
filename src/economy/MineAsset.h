#pragma once

#include <string>

namespace tycoon {

// Authored name record of a mine.
struct MineAsset {
  std::string _mineNameKey;  // localisation key of the mine's name
};

}  // namespace tycoon
