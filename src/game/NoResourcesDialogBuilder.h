#pragma once

#include "game/ScreenPictures.h"
#include "toolkit/WidgetTree.h"
#include "ui/NoResourcesUI.h"

namespace tycoon {

// Ids:
//   no-resources-dialog                      always shown; the dialog is its child
//   no-resources-dialog/dialog               hidden until a purchase is refused
//   no-resources-dialog/value-money-text     the price, for money
//   no-resources-dialog/value-crystal-text   the price, for gold
//   no-resources-dialog/crystal-icon         the gold picture beside it
//   no-resources-dialog/ok-button
class NoResourcesDialogBuilder {
 public:
  static NoResourcesUI::Widgets Build(WidgetTree& tree, Widget& parent,
                                      const ScreenPictures::ShortageDialog& pictures);
};

}  // namespace tycoon
