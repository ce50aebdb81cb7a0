#pragma once

#include "game/ScreenPictures.h"
#include "toolkit/WidgetTree.h"
#include "ui/BottomPanelUi.h"

namespace tycoon {

// Ids:
//   background                       the scene background (a picture)
//   bottom-panel
//   bottom-panel/assets-button       bottom-panel/assets-image its picture
//   bottom-panel/investors-button    bottom-panel/investors-image its picture
// The two screens are built elsewhere and handed in; the Investors screen starts hidden.
class BottomPanelBuilder {
 public:
  // The background goes first under the parent, so that everything else lies above it.
  static Image& BuildBackground(WidgetTree& tree, Widget& parent,
                                const ScreenPictures::BottomPanel& pictures);
  static BottomPanelUi::Widgets Build(WidgetTree& tree, Widget& parent, Widget& assetsScreen,
                                      Widget& investorsScreen, Image& background,
                                      const ScreenPictures::BottomPanel& pictures);
};

}  // namespace tycoon
