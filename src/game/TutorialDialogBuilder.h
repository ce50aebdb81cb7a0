#pragma once

#include "toolkit/WidgetTree.h"
#include "ui/TutorialDialog.h"

namespace tycoon {

// Builds the tutorial's hint dialog of steps 2 to 6, over the screens.
//
// Ids:
//   tutorial-dialog               the view's object, always active
//   tutorial-dialog/dialog        the hint; hidden until the tutorial's level says otherwise
//   tutorial-dialog/dialog-text   its text
class TutorialDialogBuilder {
 public:
  static TutorialDialog::Widgets Build(WidgetTree& tree, Widget& parent);
};

}  // namespace tycoon
