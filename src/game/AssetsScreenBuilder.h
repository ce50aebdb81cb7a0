#pragma once

#include <cstddef>
#include <vector>

#include "game/GameContent.h"
#include "game/ScreenPictures.h"
#include "toolkit/WidgetTree.h"
#include "ui/AssetsScreenUi.h"
#include "ui/LockUI.h"

namespace tycoon {

// Builds the Assets screen: the four tab buttons and the four tab panels, each split into the
// halves a lock can cover, with a cover for every lock where content puts it. Mine panels go
// under MineParents()[mine index].
//
// Ids (<tab> is coins, nft, ico or business):
//   assets-screen                    the screen
//   assets-screen/<tab>-button       a tab button; assets-screen/<tab>-image its picture
//   <tab>-panel                      a tab panel; only coins-panel is shown at first
//   <tab>-panel/content              the whole tab: what a whole-tab lock covers
//   <tab>-panel/first-half           the first ceil(n/2) mines of the tab, in content order
//   <tab>-panel/second-half          the others: what a second-half lock covers
//   lock-<save id>                   a lock's cover panel, beside what it covers (under
//                                    <tab>-panel for a whole tab, under <tab>-panel/content
//                                    for a second half)
//   lock-<save id>/cover             shown while locked
//   lock-<save id>/cost-text, lock-<save id>/unlock-button, lock-<save id>/unlock-image,
//   lock-<save id>/afford-text       when the price is affordable at the income now
class AssetsScreenBuilder {
 public:
  struct LockCover {
    std::size_t lockIndex;  // in the content's lock list
    LockUI::Widgets widgets;
  };
  struct Built {
    AssetsScreenUi::Widgets screen;
    std::vector<LockCover> locks;
    std::vector<Widget*> mineParents;  // by mine index
  };

  // Every lock of the content must cover a different part (ContentLoader checks it).
  static Built Build(WidgetTree& tree, Widget& parent, const GameContent& content,
                     const ScreenPictures::AssetsTabs& pictures);
};

}  // namespace tycoon
