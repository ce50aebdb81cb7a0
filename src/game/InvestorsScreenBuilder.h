#pragma once

#include "toolkit/WidgetTree.h"
#include "ui/InvestorsScreenUi.h"

namespace tycoon {

// Ids:
//   investors-screen                       the screen (hidden until chosen)
//   investors-screen/before-value-text     income per second now, "12.50 K/s"
//   investors-screen/after-value-text      income per second after the purchase
//   investors-screen/money-text            the money the purchase would spend
//   investors-screen/investors-text        the investors on offer
//   investors-screen/show-dialog-button
//   investors-screen/arrow-step8-1, -2, -3  tutorial hints, hidden
//   investors-screen/dialog                the purchase dialog, hidden
//   investors-screen/free-button           buy with all of the money (in the dialog)
//   investors-screen/buy-gold-button       buy for 15 gold (in the dialog)
//   investors-screen/close-dialog-button   (in the dialog)
class InvestorsScreenBuilder {
 public:
  static InvestorsScreenUi::Widgets Build(WidgetTree& tree, Widget& parent);
};

}  // namespace tycoon
