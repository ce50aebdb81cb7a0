#pragma once

#include <string_view>

#include "engine/Subscriptions.h"
#include "toolkit/Button.h"
#include "toolkit/Text.h"
#include "toolkit/Widget.h"
#include "toolkit/WidgetTree.h"
#include "ui/model/DialogController.h"

namespace tycoon {

class StringLocalizer;

// The small dialog that names the screen or tab the player chose while already on it. Plays no
// sound.
class CurrentScreenDialog {
 public:
  static constexpr std::string_view TableName = "StringLocalizationTable";
  static constexpr std::string_view AssetScreenKey = "assets_screen_key";
  static constexpr std::string_view InvestorsScreenKey = "investors_screen_key";
  static constexpr std::string_view CoinsScreenKey = "coins_screen_key";
  static constexpr std::string_view NftScreenKey = "nft_screen_key";
  static constexpr std::string_view IcoScreenKey = "ico_screen_key";
  static constexpr std::string_view BusinessScreenKey = "business_screen_key";

  struct Widgets {
    Widget& object;  // stays active; the dialog is its child
    Widget& dialog;
    Text& dialogText;
    Button& okButton;
  };

  // Ids:
  //   current-screen-dialog                always shown; the dialog is its child
  //   current-screen-dialog/dialog         hidden until asked for
  //   current-screen-dialog/dialog-text    the screen's name
  //   current-screen-dialog/ok-button
  static Widgets Build(WidgetTree& tree, Widget& parent);

  CurrentScreenDialog(Widgets widgets, DialogController& dialogController,
                      StringLocalizer& localizer);
  CurrentScreenDialog(const CurrentScreenDialog&) = delete;
  CurrentScreenDialog& operator=(const CurrentScreenDialog&) = delete;

  // The key that names the screen; empty for a value that is no screen.
  static std::string_view KeyFor(DialogController::CurrentScreenEnum screen);

 private:
  void OnVisibilityChanged(bool visible);
  void ShowDialog(DialogController::CurrentScreenEnum screen);
  void CloseDialog();

  Widgets _widgets;
  DialogController& _dialogController;
  StringLocalizer& _localizer;
  Subscriptions _lifetime;
  Subscriptions _whileVisible;
};

}  // namespace tycoon
