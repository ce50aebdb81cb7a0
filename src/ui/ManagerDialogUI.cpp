#include "ui/ManagerDialogUI.h"

#include <utility>

namespace tycoon {

ManagerDialogUI::ManagerDialogUI(const Widgets& widgets, Pictures pictures, const Models& models)
    : StaffHireDialog(widgets, std::move(pictures), models,
                      Member{&DialogController::ManagerDialogEvent,
                             &DialogController::CloseManagerDialogEvent,
                             &DialogController::HireManagerClick, TutorialArrowLevel}) {}

}  // namespace tycoon
