#pragma once

// The screens and balance views of a whole Game made from a small authored content, with its
// services on scripted SDKs and test pictures and texts, on the test's store and clock. Buttons
// are pressed by id and texts read by id.

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "economy/EconomyWorld.h"
#include "economy/SaveKeys.h"
#include "engine/FrameLoop.h"
#include "game/Game.h"
#include "game/GameContent.h"
#include "game/GameModel.h"
#include "game/GameScene.h"
#include "game/GameServices.h"
#include "game/MotionContent.h"
#include "game/ScreenPictures.h"
#include "platform/AnalyticsSdk.h"
#include "platform/MemoryStringTables.h"
#include "platform/testing/ManualClock.h"
#include "platform/testing/MemoryKeyValueStore.h"
#include "platform/testing/RecordingAppHost.h"
#include "platform/testing/RecordingAudioOutput.h"
#include "platform/testing/ScriptedAdSdk.h"
#include "platform/testing/ScriptedAnalyticsSdk.h"
#include "services/ServiceSettings.h"
#include "support/BorrowedClock.h"
#include "support/BorrowedStore.h"
#include "toolkit/StringLocalizer.h"
#include "toolkit/WidgetTree.h"

namespace tycoon::testing {

inline ScreenPictures TestPictures() {
  ScreenPictures p;
  p.bottomPanel = {"bottom-on", "bottom-off", "bg-assets", "bg-investors"};
  p.assetsTabs = {"tab-on", "tab-off"};
  p.lockButton = {"unlock-on", "unlock-off"};
  p.shortageDialog = {"gold"};
  p.minePanel = {"insider-default", "manager-default", "optimizer-default", "open-on", "open-off"};
  p.staffDialogs = {"money", "crystal"};
  return p;
}

inline MineContent ContentMine(std::int32_t saveId, MineTab tab) {
  MineContent mine{AuthoredMine(saveId, "10", "100", 2), tab};
  mine.data._isFirstMine = saveId == 1;
  return mine;
}

inline LockContent ContentLock(std::int32_t saveId, std::string price, MineTab tab,
                               LockContent::Part part = LockContent::Part::WholeTab) {
  return LockContent{LockData{std::move(price), saveId, ""}, tab, part};
}

// Two Coins mines (the first the tutorial mine) and one NFT mine; a lock over the second half of
// Coins (price 500) and one over the whole NFT tab (price 1000).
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
               GameContent content = SmallContent())
      : store(storeRef),
        clock(clockRef),
        game(GameSetup{std::move(content), std::make_unique<BorrowedStore>(storeRef),
                       std::make_unique<BorrowedClock>(clockRef),
                       GameSetup::Platform{settings, adSdk, analyticsSdk, audioOutput, app},
                       GameSetup::Views{strings, pictures, motion}}) {
    // A returning player: the consent dialog, which blocks every press beneath it, stays shut.
    if (!store.HasKey(SaveKeys::PrivacyPolicyKey)) store.SetInt(SaveKeys::PrivacyPolicyKey, 1);
  }

  // Every creation phase, the visible views told, then every start.
  void Start() {
    game.Start();
    audioOutput.ClearLog();
  }
  Widget& MineParent(std::size_t i) { return *scene.MineParents().at(i); }

  bool Press(const std::string& id) { return tree.Press(id); }
  const std::string& TextOf(const std::string& id) { return tree.Get<Text>(id).Content(); }
  const std::string& PictureOf(const std::string& id) { return tree.Get<Image>(id).Picture(); }
  bool Visible(const std::string& id) { return tree.GetAny(id).ActiveInHierarchy(); }
  bool Pressable(const std::string& id) { return tree.Get<Button>(id).IsPressable(); }
  // Game time in quarter-second frames, the clock moving along.
  void Advance(double seconds) {
    const int frames = static_cast<int>(seconds * 4 + 0.5);
    for (int i = 0; i < frames; ++i) {
      clock.Advance(std::chrono::milliseconds(250));
      game.Frame(0.25);
    }
  }

  Deposit& Wallet() { return model.Wallet(); }
  tycoon::Mine& Mine(std::size_t i) { return model.MineAt(i); }
  tycoon::Lock& Lock(std::size_t i) { return model.LockAt(i); }
  std::vector<std::string> ScreenReports() const {
    return analyticsSdk.Values(AnalyticsSdk::EventScreenView);
  }
  // The payment types of investor purchases reported to analytics.
  std::vector<std::string> Spendings() const {
    return analyticsSdk.Values(AnalyticsSdk::EventSpendVirtualCurrency);
  }
  // How often the switch source (the switch and the click sounds) was started.
  int SwitchSounds() const {
    int n = 0;
    for (const auto& line : audioOutput.Log()) {
      n += line.find(settings.Sounds().switchSound) != std::string::npos ? 1 : 0;
    }
    return n;
  }

  MemoryKeyValueStore& store;
  ManualClock& clock;
  const ServiceSettings settings =
      ServiceSettings::Load(std::string(TYCOON_SOURCE_DIR) + "/content/settings.json");
  ScriptedAdSdk adSdk;
  ScriptedAnalyticsSdk analyticsSdk{ScriptedAnalyticsSdk::Checks::Ready};
  RecordingAudioOutput audioOutput;
  RecordingAppHost app;
  // Loaded unless a test holds the texts back.
  MemoryStringTables strings{{StringTable(std::string(StringLocalizer::TableName), "en",
                                          {{"assets_screen_key", "On Assets"},
                                           {"investors_screen_key", "On Investors"},
                                           {"coins_screen_key", "On Coins"},
                                           {"nft_screen_key", "On NFT"},
                                           {"ico_screen_key", "On ICO"},
                                           {"business_screen_key", "On Business"}})}};
  ScreenPictures pictures = TestPictures();
  MotionContent motion;  // the arrows' default swing, no decorations
  Game game;
  FrameLoop& loop = game.Loop();
  GameModel& model = game.Model();
  GameServices& services = *game.Services();
  TutorialStateMachine& tutorial = model.Tutorial();
  DialogController& dialogs = model.Dialogs();
  WidgetTree& tree = *game.Tree();
  GameScene& scene = *game.Scene();
};

}  // namespace tycoon::testing
