#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/SceneObject.h"
#include "engine/Subscriptions.h"
#include "toolkit/Button.h"
#include "toolkit/Image.h"
#include "toolkit/Widget.h"
#include "toolkit/WidgetTree.h"
#include "ui/LockUI.h"
#include "ui/model/DialogController.h"

namespace tycoon {

class AudioPlayer;
class TutorialStateMachine;
namespace Analytics {
class GameAnalytics;
}

// The four tabs of the Assets screen, each a panel of mines: Coins, NFT, ICO and Business.
// Choosing the tab already shown only opens the dialog that names it; choosing NFT at tutorial
// level 10 finishes the tutorial. The tab buttons stay hidden through tutorial levels 1 to 6.
// The current tab survives hiding and showing the screen.
class AssetsScreenUi : public SceneObject {
 public:
  static constexpr std::int32_t CoinsScreenIndex = 1;
  static constexpr std::int32_t NftScreenIndex = 2;
  static constexpr std::int32_t IcoScreenIndex = 3;
  static constexpr std::int32_t BusinessScreenIndex = 4;
  // The screen names reported to analytics.
  static constexpr std::string_view CoinsScreen = "CoinsScreen";
  static constexpr std::string_view NftScreen = "NftScreen";
  static constexpr std::string_view IcoScreen = "IcoScreen";
  static constexpr std::string_view BusinessScreen = "BusinessScreen";

  // One tab's button, its picture and its panel, in the order Coins, NFT, ICO, Business.
  struct Tab {
    Button& button;
    Image& image;
    Widget& panel;
  };
  struct Widgets {
    Widget& object;
    std::array<Tab, 4> tabs;
  };
  struct Pictures {
    std::string selectedSprite;
    std::string unselectedSprite;
  };
  struct Models {
    AudioPlayer& audioPlayer;
    TutorialStateMachine& tutorialStateMachine;
    DialogController& dialogController;
    Analytics::GameAnalytics& analytics;
  };

  // Where content puts the locks and the mines; a tab is 0 (Coins) to 3 (Business).
  struct Layout {
    struct Lock {
      std::int32_t saveId;
      std::size_t tab;
      bool wholeTab;  // else it covers the tab's second half
    };
    struct Mine {
      std::size_t tab;
      bool firstHalf;
    };
    std::vector<Lock> locks;  // in content order
    std::vector<Mine> mines;  // in content order
  };
  struct LockCover {
    std::size_t lockIndex;  // in the layout's lock list
    LockUI::Widgets widgets;
  };
  struct Built {
    Widgets screen;
    std::vector<LockCover> locks;
    std::vector<Widget*> mineParents;  // by mine index
  };

  // The four tab buttons and the four tab panels, each split into the halves a lock can cover,
  // with a cover (LockUI::Build) for every lock where the layout puts it; mine panels go under
  // mineParents[mine index]. Every lock covers a different part (ContentLoader checks it).
  //
  // Ids (<tab> is coins, nft, ico or business):
  //   assets-screen                    the screen
  //   assets-screen/<tab>-button       a tab button; assets-screen/<tab>-image its picture
  //   <tab>-panel                      a tab panel; only coins-panel is shown at first
  //   <tab>-panel/content              the whole tab: what a whole-tab lock covers
  //   <tab>-panel/first-half           the first ceil(n/2) mines of the tab, in content order
  //   <tab>-panel/second-half          the others: what a second-half lock covers
  //   lock-<save id>                   a lock's cover, under <tab>-panel for a whole tab, under
  //                                    <tab>-panel/content for a second half
  static Built Build(WidgetTree& tree, Widget& parent, const Layout& layout,
                     const Pictures& pictures);

  AssetsScreenUi(Widgets widgets, Pictures pictures, Models models);
  AssetsScreenUi(const AssetsScreenUi&) = delete;
  AssetsScreenUi& operator=(const AssetsScreenUi&) = delete;

  // Reports the first tab's name; the panels and pictures start as built, Coins current.
  void Start() override;

 private:
  struct TabConstants {
    std::int32_t index;
    std::string_view idStem;  // "coins": assets-screen/coins-button, coins-panel
    std::string_view screenName;
    DialogController::CurrentScreenEnum dialogScreen;
  };
  static const std::array<TabConstants, 4> Constants;

  void OnVisibilityChanged(bool visible);
  void ShowCoinsPanel() { ShowPanel(0); }
  void ShowNftPanel() { ShowPanel(1); }
  void ShowIcoPanel() { ShowPanel(2); }
  void ShowBusinessPanel() { ShowPanel(3); }
  void ShowPanel(std::size_t tab);
  void OnTutorialLevelChanged(std::int32_t level);
  void SetTopButtonsEnabled(bool enabled);

  Widgets _widgets;
  Pictures _pictures;
  AudioPlayer& _audioPlayer;
  TutorialStateMachine& _tutorialStateMachine;
  DialogController& _dialogController;
  Analytics::GameAnalytics& _analytics;
  std::int32_t _currentScreen = CoinsScreenIndex;
  Subscriptions _lifetime;
  Subscriptions _whileVisible;
};

}  // namespace tycoon
