#pragma once

#include <string_view>

#include "toolkit/WidgetTree.h"
#include "ui/StaffHireDialog.h"

namespace tycoon {

// Makes the widgets of one staff hire dialog under the root, as panel "manager-dialog",
// "optimizer-dialog" or "insider-dialog":
//
//   manager-dialog               the view's own object: always shown, so that it hears requests
//     dialog                     the dialog itself, hidden until a mine asks for it
//       staff-image              the offer's picture
//       name-text                the offer's name
//       multiplier-text          insider only: "X2"
//       buy-group                fades the buy button while it is off
//         buy-button             asks the mine to hire
//           price-text           the price ("1.50 K"), empty for a video offer
//           currency-icon        money or gold
//           ad-icon              shown instead for an offer paid by a video
//       ok-button                shown instead of the buy button once hired
//       close-button             closes the dialog
//       loading-ad-status        a video offer whose video is not ready yet
//       tutorial-arrow           the tutorial's hint into this dialog
class StaffDialogBuilder {
 public:
  static StaffDialogWidgets Build(WidgetTree& tree, Widget& parent, std::string_view panelName,
                                  bool withMultiplier);
};

}  // namespace tycoon
