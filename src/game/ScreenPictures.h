#pragma once

#include <string>
#include <string_view>

namespace tycoon {

// The pictures the screens switch between, authored in content/screens.json: the bottom panel's
// buttons and backgrounds, the Assets tabs, the lock covers' unlock button and the shortage dialog's gold icon.
struct ScreenPictures {
  static constexpr std::string_view FileName = "screens.json";

  struct BottomPanel {
    std::string selected;
    std::string unselected;
    std::string assetsBackground;
    std::string investorsBackground;
  };
  struct AssetsTabs {
    std::string selected;
    std::string unselected;
  };
  struct LockButton {
    std::string available;
    std::string unavailable;
  };
  struct ShortageDialog {
    std::string goldIcon;
  };

  BottomPanel bottomPanel;
  AssetsTabs assetsTabs;
  LockButton lockButton;
  ShortageDialog shortageDialog;

  // Reads and checks the file; any fault throws a ContentError naming the field.
  static ScreenPictures Load(const std::string& folder);
  // The same from a text already read; the name is used in messages only.
  static ScreenPictures Parse(const std::string& name, std::string_view text);
};

}  // namespace tycoon
