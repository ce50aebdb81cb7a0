#pragma once

#include <string>
#include <string_view>

namespace tycoon {

// The pictures the screens switch between, authored in content/screens.json: the bottom panel's
// buttons and backgrounds, the Assets tabs, the lock covers' unlock button, the shortage dialog's
// gold icon, the mine panels' staff and open-button pictures and the staff dialogs' currency icons.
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
  struct MinePanel {
    std::string defaultInsiderIcon;  // staff pictures shown until the staff member is hired
    std::string defaultManagerIcon;
    std::string defaultOptimizerIcon;
    std::string openButtonEnabled;  // the open button while the price is affordable
    std::string openButtonDisabled;
  };
  struct StaffDialogs {
    std::string money;  // the currency icons beside a price
    std::string gold;
  };

  BottomPanel bottomPanel;
  AssetsTabs assetsTabs;
  LockButton lockButton;
  ShortageDialog shortageDialog;
  MinePanel minePanel;
  StaffDialogs staffDialogs;

  // Reads and checks the file; any fault throws a ContentError naming the field.
  static ScreenPictures Load(const std::string& folder);
  // The same from a text already read; the name is used in messages only.
  static ScreenPictures Parse(const std::string& name, std::string_view text);
};

}  // namespace tycoon
