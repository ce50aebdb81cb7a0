#pragma once

#include <cstdint>
#include <string_view>

#include "engine/Subscriptions.h"
#include "toolkit/Text.h"
#include "toolkit/Widget.h"
#include "toolkit/WidgetTree.h"

namespace tycoon {

class StringLocalizer;
class TutorialStateMachine;

// The hint of tutorial steps 8 and 10 on the Assets screen, each with its own arrow; hidden at
// every other level. Like the tutorial dialog it never catches a press.
//
//   AssetsTutorialPanel hints(widgets, tutorial, localizer);  // widgets from Build
class AssetsTutorialPanel {
 public:
  static constexpr std::string_view TableName = "StringLocalizationTable";
  static constexpr std::string_view TutorialLevel8Key = "tutorial_level8_key";
  static constexpr std::string_view TutorialLevel10Key = "tutorial_level10_key";

  struct Widgets {
    Widget& view;  // stays active; the view listens while it is visible
    Widget& _dialog;
    Text& _dialogText;
    Widget& _arrowStep8;
    Widget& _arrowStep10;
  };

  // Builds the hint panel of tutorial steps 8 and 10 on the Assets screen; the arrow of step 8
  // points at the Investors button of the bottom panel, the one of step 10 at the NFT tab.
  //
  // Ids:
  //   assets-tutorial-panel                 the view's object, always active
  //   assets-tutorial-panel/dialog          the hint; hidden at first
  //   assets-tutorial-panel/dialog-text     its text
  //   assets-tutorial-panel/arrow-step-8    hint arrows; hidden at first
  //   assets-tutorial-panel/arrow-step-10
  static Widgets Build(WidgetTree& tree, Widget& assetsScreen);

  AssetsTutorialPanel(const Widgets& widgets, TutorialStateMachine& tutorialStateMachine,
                      StringLocalizer& localizer);
  AssetsTutorialPanel(const AssetsTutorialPanel&) = delete;
  AssetsTutorialPanel& operator=(const AssetsTutorialPanel&) = delete;

 private:
  void OnVisibilityChanged(bool visible);
  void OnTutorialLevelChanged(std::int32_t level);

  Widgets _w;
  TutorialStateMachine& _tutorialStateMachine;
  StringLocalizer& _localizer;
  Subscriptions _visibility;
  Subscriptions _whileVisible;
};

}  // namespace tycoon
