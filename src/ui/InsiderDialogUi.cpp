/*
 * Fits the shared staff hire dialog to the insider: it names the panel and hands the base class
 * the controller's insider events, its hire call and the tutorial arrow level.
 */
#include "ui/InsiderDialogUi.h"

#include <utility>

namespace tycoon {

InsiderDialogUi::Widgets InsiderDialogUi::Build(WidgetTree& tree, Widget& parent) {
  return StaffDialogWidgets::Build(tree, parent, "insider-dialog", true);
}

InsiderDialogUi::InsiderDialogUi(const Widgets& widgets, Pictures pictures, const Models& models)
    : StaffHireDialog(widgets, std::move(pictures), models,
                      Member{&DialogController::InsiderDialogEvent,
                             &DialogController::CloseInsiderDialogEvent,
                             &DialogController::HireInsiderClick, TutorialArrowLevel}) {}

}  // namespace tycoon
