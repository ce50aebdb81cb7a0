#pragma once

#include "toolkit/WidgetTree.h"
#include "ui/CurrentScreenDialog.h"

namespace tycoon {

// Ids:
//   current-screen-dialog                always shown; the dialog is its child
//   current-screen-dialog/dialog         hidden until asked for
//   current-screen-dialog/dialog-text    the screen's name
//   current-screen-dialog/ok-button
class CurrentScreenDialogBuilder {
 public:
  static CurrentScreenDialog::Widgets Build(WidgetTree& tree, Widget& parent);
};

}  // namespace tycoon
