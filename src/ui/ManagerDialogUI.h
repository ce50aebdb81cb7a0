#pragma once

#include "economy/ManagerAsset.h"
#include "ui/StaffHireDialog.h"

namespace tycoon {

// The manager hire dialog: opened by a mine's manager button, hires through the dialog controller,
// shows OK only once the mine is automated; its arrow is the tutorial's hint at level 4.
class ManagerDialogUI : public StaffHireDialog<ManagerAsset> {
 public:
  static constexpr std::int32_t TutorialArrowLevel = 4;

  // Panel "manager-dialog" (see StaffDialogWidgets::Build).
  static Widgets Build(WidgetTree& tree, Widget& parent);

  ManagerDialogUI(const Widgets& widgets, Pictures pictures, const Models& models);
};

}  // namespace tycoon
