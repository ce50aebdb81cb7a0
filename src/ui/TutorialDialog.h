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

// The hint text of tutorial steps 2 to 6: shown with that step's text, hidden at every other
// level. It only shows: it never catches a press meant for what lies beneath it.
//
//   TutorialDialog hints(widgets, tutorial, localizer);  // widgets from Build
class TutorialDialog {
 public:
  static constexpr std::string_view TableName = "StringLocalizationTable";
  static constexpr std::string_view TutorialLevel2Key = "tutorial_level2_key";
  static constexpr std::string_view TutorialLevel3Key = "tutorial_level3_key";
  static constexpr std::string_view TutorialLevel4Key = "tutorial_level4_key";
  static constexpr std::string_view TutorialLevel5Key = "tutorial_level5_key";
  static constexpr std::string_view TutorialLevel6Key = "tutorial_level6_key";

  struct Widgets {
    Widget& view;  // stays active; the view listens while it is visible
    Widget& _dialog;
    Text& _dialogText;
  };

  // Builds the tutorial's hint dialog of steps 2 to 6, over the screens.
  //
  // Ids:
  //   tutorial-dialog               the view's object, always active
  //   tutorial-dialog/dialog        the hint; hidden until the tutorial's level says otherwise
  //   tutorial-dialog/dialog-text   its text
  static Widgets Build(WidgetTree& tree, Widget& parent);

  TutorialDialog(const Widgets& widgets, TutorialStateMachine& tutorialStateMachine,
                 StringLocalizer& localizer);
  TutorialDialog(const TutorialDialog&) = delete;
  TutorialDialog& operator=(const TutorialDialog&) = delete;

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
