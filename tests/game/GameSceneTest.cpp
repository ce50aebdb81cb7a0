#include "game/GameScene.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "economy/SaveKeys.h"
#include "support/GameDriver.h"

namespace tycoon {
namespace {

using testing::GameDriver;

// A save past the tutorial, so that every screen and button is there.
void TutorialDone(KeyValueStore& store) { store.SetInt(SaveKeys::TutorialLevelKey, 11); }

TEST(GameScene, ANewGameShowsItsBalancesAndTheAssetsScreenWithEveryLockCover) {
  GameDriver game;
  game.Frames(1);
  EXPECT_EQ(game.TextOf("top-panel/money-text"), "10");
  EXPECT_TRUE(game.Visible("assets-screen"));
  EXPECT_FALSE(game.Visible("investors-screen"));
  for (std::size_t i = 0; i < game.Model().LockCount(); ++i) {
    const std::string id = "lock-" + std::to_string(game.Model().LockAt(i).SaveId());
    SCOPED_TRACE(id);
    // Only the covers on the Coins tab are in view at start; every cover is locked.
    EXPECT_NE(game.Tree().Find(id + "/cover"), nullptr);
    EXPECT_EQ(game.Visible(id + "/cover"), game.Model().Content().locks[i].tab == MineTab::Coins);
  }
}

TEST(GameScene, HidingAndShowingAScreenSubscribesEachHandlerOnce) {
  GameDriver game(TutorialDone);
  game.Frames(1);
  GameModel& model = game.Model();
  const auto counts = [&] {
    std::vector<std::size_t> n{model.Tutorial().TutorialLevelChanged.SubscriberCount(),
                               model.Wallet().MoneyEvent.SubscriberCount(),
                               model.Wallet().IncomePerSecond.SubscriberCount(),
                               // the ad panel, on the Assets screen
                               game.Services().Ads().GoldAdTimeEvent.SubscriberCount(),
                               game.Services().Ads().FutureAdTimeEvent.SubscriberCount(),
                               game.Services().Accelerator().AcceleratorTimeEvent.SubscriberCount()};
    for (std::size_t i = 0; i < model.LockCount(); ++i) {
      n.push_back(model.LockAt(i).IsUnlockedEvent.SubscriberCount());
    }
    for (std::size_t i = 0; i < model.MineCount(); ++i) {
      n.push_back(model.MineAt(i).OpenStatusEvent.SubscriberCount());
    }
    return n;
  };
  // On Assets; then on Investors: what each screen holds while shown.
  const std::vector<std::size_t> onAssets = counts();
  ASSERT_TRUE(game.Press("bottom-panel/investors-button"));
  const std::vector<std::size_t> onInvestors = counts();
  EXPECT_NE(onInvestors, onAssets);
  EXPECT_EQ(game.Services().Ads().GoldAdTimeEvent.SubscriberCount(), 0u);  // the ad panel is off
  for (int round = 0; round < 3; ++round) {
    SCOPED_TRACE(round);
    ASSERT_TRUE(game.Press("bottom-panel/assets-button"));
    game.Frames(2);
    EXPECT_EQ(counts(), onAssets);
    ASSERT_TRUE(game.Press("bottom-panel/investors-button"));
    game.Frames(2);
    EXPECT_EQ(counts(), onInvestors);
  }
  // The same for the tabs of the Assets screen: each mine panel holds its mine's events only
  // while its tab shows, once.
  ASSERT_TRUE(game.Press("bottom-panel/assets-button"));
  for (int round = 0; round < 3; ++round) {
    SCOPED_TRACE(round);
    ASSERT_TRUE(game.Press("assets-screen/nft-button"));
    game.Frames(2);
    EXPECT_NE(counts(), onAssets);
    ASSERT_TRUE(game.Press("assets-screen/coins-button"));
    game.Frames(2);
    EXPECT_EQ(counts(), onAssets);
  }
}

// Every mine open and run by its manager, every lock open, past the tutorial.
void EverythingRunning(KeyValueStore& store) {
  TutorialDone(store);
  for (int id = 1; id <= 36; ++id) {
    store.SetInt(SaveKeys::ForObject(SaveKeys::IsOpenedKey, id), 1);
    store.SetInt(SaveKeys::ForObject(SaveKeys::IsAutomatedKey, id), 1);
  }
  for (int id = 1; id <= 7; ++id) store.SetInt(SaveKeys::ForObject(SaveKeys::LockLevelStatusKey, id), 1);
}

TEST(GameScene, WhatIsHiddenDoesNoWorkAndChangesNothingOnScreen) {
  GameDriver game(EverythingRunning);
  game.Play(3);
  FrameLoop& loop = game.Loop();
  const std::size_t perFrameOnAssets = loop.UpdatePhase.SubscriberCount();
  const std::size_t routinesOnAssets = loop.Routines().RunningCount();
  ASSERT_TRUE(game.Press("bottom-panel/investors-button"));
  game.Play(1);
  game.Tree().TakeChanges();
  EXPECT_LE(loop.UpdatePhase.SubscriberCount(), perFrameOnAssets);
  EXPECT_LE(loop.Routines().RunningCount(), routinesOnAssets);
  // A few seconds of every mine paying: only what is in view changes.
  game.Play(5);
  const std::vector<WidgetChange> changes = game.Tree().TakeChanges();
  EXPECT_FALSE(changes.empty());  // the balances, the Investors screen's figures
  for (const WidgetChange& change : changes) {
    const Widget* widget = game.Tree().BySerial(change.widget);
    ASSERT_NE(widget, nullptr);
    EXPECT_TRUE(widget->ActiveInHierarchy()) << widget->Id() << " " << ToString(change.property);
  }
  // Shown again: the same per-frame work and routines as before.
  ASSERT_TRUE(game.Press("bottom-panel/assets-button"));
  game.Frames(1);
  EXPECT_EQ(loop.UpdatePhase.SubscriberCount(), perFrameOnAssets);
}

}  // namespace
}  // namespace tycoon
