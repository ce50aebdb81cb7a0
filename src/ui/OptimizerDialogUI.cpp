#include "ui/OptimizerDialogUI.h"

#include <utility>

namespace tycoon {

OptimizerDialogUI::OptimizerDialogUI(const Widgets& widgets, Pictures pictures, const Models& models)
    : StaffHireDialog(widgets, std::move(pictures), models,
                      Member{&DialogController::OptimizerDialogEvent,
                             &DialogController::CloseOptimizerDialogEvent,
                             &DialogController::HireOptimizerClick, TutorialArrowLevel}) {}

}  // namespace tycoon
