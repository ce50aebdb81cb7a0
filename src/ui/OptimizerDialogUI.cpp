/*
 * Fits the shared staff hire dialog to the optimizer by handing it the controller's open event,
 * close event and hire call as member pointers, plus the arrow level. It adds no behaviour of its
 * own.
 */
#include "ui/OptimizerDialogUI.h"

#include <utility>

namespace tycoon {

OptimizerDialogUI::Widgets OptimizerDialogUI::Build(WidgetTree& tree, Widget& parent) {
  return StaffDialogWidgets::Build(tree, parent, "optimizer-dialog", false);
}

OptimizerDialogUI::OptimizerDialogUI(const Widgets& widgets, Pictures pictures, const Models& models)
    : StaffHireDialog(widgets, std::move(pictures), models,
                      Member{&DialogController::OptimizerDialogEvent,
                             &DialogController::CloseOptimizerDialogEvent,
                             &DialogController::HireOptimizerClick, TutorialArrowLevel}) {}

}  // namespace tycoon
