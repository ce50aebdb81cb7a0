#pragma once

// The screens and balance views over a small economy: a widget tree built by the game's own
// builders, the real tutorial, dialog controller, analytics gateway and audio player, and an
// economy of a few mines and locks. Buttons are pressed by id and texts read by id.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "analytics/GameAnalytics.h"
#include "economy/EconomyWorld.h"
#include "game/AssetsScreenBuilder.h"
#include "game/BottomPanelBuilder.h"
#include "game/CurrentScreenDialogBuilder.h"
#include "game/GameContent.h"
#include "game/InvestorsScreenBuilder.h"
#include "game/NoResourcesDialogBuilder.h"
#include "game/ScreenPictures.h"
#include "game/TopPanelBuilder.h"
#include "platform/MemoryStringTables.h"
#include "platform/StringLocalizer.h"
#include "platform/WidgetTree.h"
#include "platform/testing/RecordingAudioOutput.h"
#include "platform/testing/ScriptedAnalyticsSdk.h"
#include "services/AudioPlayer.h"
#include "ui/AssetsScreenUi.h"
#include "ui/BottomPanelUi.h"
#include "ui/CurrentScreenDialog.h"
#include "ui/DialogController.h"
#include "ui/InvestorsScreenUi.h"
#include "ui/LockUI.h"
#include "ui/NoResourcesUI.h"
#include "ui/TopPanel.h"
#include "ui/TutorialStateMachine.h"

namespace tycoon::testing {

inline ScreenPictures TestPictures() {
  ScreenPictures p;
  p.bottomPanel = {"bottom-on", "bottom-off", "bg-assets", "bg-investors"};
  p.assetsTabs = {"tab-on", "tab-off"};
  p.lockButton = {"unlock-on", "unlock-off"};
  p.shortageDialog = {"gold"};
  return p;
}

inline MineContent ContentMine(std::int32_t saveId, MineTab tab, std::string income = "10",
                               std::string price = "100", std::int32_t duration = 2) {
  return MineContent{AuthoredMine(saveId, std::move(income), std::move(price), duration), tab};
}

inline LockContent ContentLock(std::int32_t saveId, std::string price, MineTab tab,
                               LockContent::Part part = LockContent::Part::WholeTab) {
  return LockContent{LockData{std::move(price), saveId, ""}, tab, part};
}

// Two Coins mines (the first one the tutorial mine) and one NFT mine, a lock over the second
// half of Coins and one over the whole NFT tab, unless a test authors its own.
inline GameContent SmallContent() {
  GameContent content;
  content.mines = {ContentMine(1, MineTab::Coins), ContentMine(2, MineTab::Coins),
                   ContentMine(3, MineTab::NFT)};
  content.locks = {ContentLock(1, "500", MineTab::Coins, LockContent::Part::SecondHalf),
                   ContentLock(2, "1000", MineTab::NFT)};
  return content;
}

class ScreensWorld {
 public:
  ScreensWorld(MemoryKeyValueStore& storeRef, ManualClock& clockRef,
               GameContent authored = SmallContent())
      : content(std::move(authored)), economy(storeRef, clockRef) {
    for (const MineContent& mine : content.mines) {
      economy.AddMine(mine.data, mine.data._saveId == 1);
    }
    for (const LockContent& lock : content.locks) economy.AddLock(lock.data);
  }

  // Builds the tree and the views, tells the visible ones, then starts every object.
  void Start() {
    Object& root = tree.Root();
    Image& background = BottomPanelBuilder::BuildBackground(tree, root, pictures.bottomPanel);
    auto topWidgets = TopPanelBuilder::Build(tree, root);
    auto assetsBuilt = AssetsScreenBuilder::Build(tree, root, content, pictures.assetsTabs);
    auto investorsWidgets = InvestorsScreenBuilder::Build(tree, root);
    auto bottomWidgets = BottomPanelBuilder::Build(tree, root, assetsBuilt.screen.object,
                                                   investorsWidgets.object, background,
                                                   pictures.bottomPanel);
    auto currentWidgets = CurrentScreenDialogBuilder::Build(tree, root);
    auto shortageWidgets = NoResourcesDialogBuilder::Build(tree, root, pictures.shortageDialog);
    mineParents = assetsBuilt.mineParents;

    topPanel.emplace(topWidgets, economy.deposit);
    assetsScreen.emplace(assetsBuilt.screen,
                         AssetsScreenUi::Pictures{pictures.assetsTabs.selected,
                                                  pictures.assetsTabs.unselected},
                         AssetsScreenUi::Models{audioPlayer, tutorial, dialogs, analytics});
    for (const auto& cover : assetsBuilt.locks) {
      lockViews.push_back(std::make_unique<LockUI>(
          cover.widgets,
          LockUI::Pictures{pictures.lockButton.available, pictures.lockButton.unavailable},
          economy.lock(cover.lockIndex)));
    }
    investorsScreen.emplace(investorsWidgets, InvestorsScreenUi::Models{economy.deposit, audioPlayer,
                                                                        tutorial, analytics});
    bottomPanel.emplace(bottomWidgets,
                        BottomPanelUi::Pictures{pictures.bottomPanel.selected,
                                                pictures.bottomPanel.unselected,
                                                pictures.bottomPanel.assetsBackground,
                                                pictures.bottomPanel.investorsBackground},
                        BottomPanelUi::Models{audioPlayer, tutorial, dialogs});
    currentScreenDialog.emplace(currentWidgets, dialogs, localizer);
    shortage.emplace(shortageWidgets, economy.deposit);

    // Ready before anything reports, so that the start's screen report is not dropped.
    analytics.Start();
    analyticsSdk.CompleteChecks(AnalyticsDependencyStatus::Available);
    tree.AnnounceVisibility();
    economy.scene.Add(tutorial);
    economy.scene.Add(dialogs);
    economy.scene.Add(*assetsScreen);
    economy.Start();
    audioOutput.ClearLog();
  }

  bool Press(const std::string& id) { return tree.Press(id); }
  const std::string& TextOf(const std::string& id) { return tree.Get<Text>(id).Content(); }
  const std::string& PictureOf(const std::string& id) { return tree.Get<Image>(id).Picture(); }
  bool Visible(const std::string& id) { return tree.GetAny(id).ActiveInHierarchy(); }
  bool Pressable(const std::string& id) { return tree.Get<Button>(id).IsPressable(); }
  void Advance(double seconds) { economy.Advance(seconds); }
  // The screen names reported to analytics, in order.
  std::vector<std::string> ScreenReports() const {
    std::vector<std::string> names;
    for (const auto& e : analyticsSdk.Events()) {
      if (e.name == AnalyticsSdk::EventScreenView) {
        names.push_back(std::get<std::string>(e.parameters.at(0).value));
      }
    }
    return names;
  }
  // The payment types of investor purchases reported to analytics.
  std::vector<std::string> Spendings() const {
    std::vector<std::string> names;
    for (const auto& e : analyticsSdk.Events()) {
      if (e.name == AnalyticsSdk::EventSpendVirtualCurrency) {
        names.push_back(std::get<std::string>(e.parameters.at(0).value));
      }
    }
    return names;
  }
  // How often the switch source (switch and click sounds) was started.
  int SwitchSounds() const {
    int n = 0;
    for (const auto& line : audioOutput.Log()) n += line.find("switch") != std::string::npos;
    return n;
  }

  GameContent content;
  ScreenPictures pictures = TestPictures();
  EconomyWorld economy;
  TutorialStateMachine tutorial{economy.store, economy.deposit};
  DialogController dialogs;
  ScriptedAnalyticsSdk analyticsSdk;
  Analytics::GameAnalytics analytics{analyticsSdk};
  RecordingAudioOutput audioOutput;
  std::unique_ptr<RecordingAudioSource> music = audioOutput.CreateRecording("music");
  std::unique_ptr<RecordingAudioSource> coinDrop = audioOutput.CreateRecording("coin");
  std::unique_ptr<RecordingAudioSource> open = audioOutput.CreateRecording("open");
  std::unique_ptr<RecordingAudioSource> switchSound = audioOutput.CreateRecording("switch");
  std::unique_ptr<RecordingAudioSource> upgrade = audioOutput.CreateRecording("upgrade");
  AudioPlayer audioPlayer{{*music, *coinDrop, *open, *switchSound, *upgrade}};
  // Loaded unless a test holds the texts back.
  MemoryStringTables strings{{StringTable(std::string(StringLocalizer::TableName), "en",
                                          {{"assets_screen_key", "On Assets"},
                                           {"investors_screen_key", "On Investors"},
                                           {"coins_screen_key", "On Coins"},
                                           {"nft_screen_key", "On NFT"},
                                           {"ico_screen_key", "On ICO"},
                                           {"business_screen_key", "On Business"}})}};
  StringLocalizer localizer{strings};
  WidgetTree tree;
  std::vector<Widget*> mineParents;

  std::optional<TopPanel> topPanel;
  std::optional<AssetsScreenUi> assetsScreen;
  std::vector<std::unique_ptr<LockUI>> lockViews;
  std::optional<InvestorsScreenUi> investorsScreen;
  std::optional<BottomPanelUi> bottomPanel;
  std::optional<CurrentScreenDialog> currentScreenDialog;
  std::optional<NoResourcesUI> shortage;
};

}  // namespace tycoon::testing
