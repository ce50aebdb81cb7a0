#pragma once

#include "economy/InsiderAsset.h"
#include "ui/StaffHireDialog.h"

namespace tycoon {

// The insider hire dialog: opened by a mine's insider button, hires through the dialog controller,
// shows OK only once the mine's insider is hired; its arrow is the tutorial's hint at level 5.
// Also shows the insider's income factor, "X2".
class InsiderDialogUi : public StaffHireDialog<InsiderAsset> {
 public:
  static constexpr std::int32_t TutorialArrowLevel = 5;

  // Panel "insider-dialog" (see StaffDialogWidgets::Build).
  static Widgets Build(WidgetTree& tree, Widget& parent);

  InsiderDialogUi(const Widgets& widgets, Pictures pictures, const Models& models);
};

}  // namespace tycoon
