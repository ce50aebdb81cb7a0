#pragma once

#include "toolkit/WidgetTree.h"
#include "ui/AssetsTutorialPanel.h"

namespace tycoon {

// Builds the hint panel of tutorial steps 8 and 10 on the Assets screen; the arrow of step 8
// points at the Investors button of the bottom panel, the one of step 10 at the NFT tab.
//
// Ids:
//   assets-tutorial-panel                 the view's object, always active
//   assets-tutorial-panel/dialog          the hint; hidden at first
//   assets-tutorial-panel/dialog-text     its text
//   assets-tutorial-panel/arrow-step-8    hint arrows; hidden at first
//   assets-tutorial-panel/arrow-step-10
class AssetsTutorialPanelBuilder {
 public:
  static AssetsTutorialPanel::Widgets Build(WidgetTree& tree, Widget& assetsScreen);
};

}  // namespace tycoon
