#pragma once

#include <string_view>

namespace tycoon {

// The version a save text names as the one that made it.
struct GameVersion {
  static constexpr std::string_view Text = "0.1.0";
};

}  // namespace tycoon
