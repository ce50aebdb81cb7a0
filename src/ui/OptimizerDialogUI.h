#pragma once

#include "economy/OptimizerAsset.h"
#include "ui/StaffHireDialog.h"

namespace tycoon {

// The optimizer hire dialog: opened by a mine's optimizer button, hires through the dialog controller,
// shows OK only once the mine's optimizer is hired; its arrow is the tutorial's hint at level 6.
class OptimizerDialogUI : public StaffHireDialog<OptimizerAsset> {
 public:
  static constexpr std::int32_t TutorialArrowLevel = 6;

  // Panel "optimizer-dialog" (see StaffDialogWidgets::Build).
  static Widgets Build(WidgetTree& tree, Widget& parent);

  OptimizerDialogUI(const Widgets& widgets, Pictures pictures, const Models& models);
};

}  // namespace tycoon
