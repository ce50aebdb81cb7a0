/*
 * Gives the shared staff hire dialog its manager form: the panel id it is built under, the
 * controller members it works through and the tutorial level of its arrow.
 */
#include "ui/ManagerDialogUI.h"

#include <utility>

namespace tycoon {

ManagerDialogUI::Widgets ManagerDialogUI::Build(WidgetTree& tree, Widget& parent) {
  return StaffDialogWidgets::Build(tree, parent, "manager-dialog", false);
}

ManagerDialogUI::ManagerDialogUI(const Widgets& widgets, Pictures pictures, const Models& models)
    : StaffHireDialog(widgets, std::move(pictures), models,
                      Member{&DialogController::ManagerDialogEvent,
                             &DialogController::CloseManagerDialogEvent,
                             &DialogController::HireManagerClick, TutorialArrowLevel}) {}

}  // namespace tycoon
