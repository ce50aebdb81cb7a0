#include "ui/InsiderDialogUi.h"

#include <utility>

namespace tycoon {

InsiderDialogUi::InsiderDialogUi(const Widgets& widgets, Pictures pictures, const Models& models)
    : StaffHireDialog(widgets, std::move(pictures), models,
                      Member{&DialogController::InsiderDialogEvent,
                             &DialogController::CloseInsiderDialogEvent,
                             &DialogController::HireInsiderClick, TutorialArrowLevel}) {}

}  // namespace tycoon
