#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "economy/SaveKeys.h"
#include "engine/Subscriptions.h"
#include "support/GameDriver.h"

namespace tycoon {
namespace {

using testing::GameDriver;

// Past the tutorial, the first mine open and run by its manager, and 10 gold.
void AutomatedFirstMine(KeyValueStore& store) {
  store.SetInt(SaveKeys::TutorialLevelKey, 11);
  store.SetInt(SaveKeys::ForObject(SaveKeys::IsOpenedKey, 1), 1);
  store.SetInt(SaveKeys::ForObject(SaveKeys::IsAutomatedKey, 1), 1);
  store.SetString(SaveKeys::GoldKey, "10");
}

// Every change of money, so that a payment can be told apart from the mines' own income.
struct MoneySteps {
  std::vector<BigRational> steps;
  BigRational last;
  Subscriptions subscriptions;
  explicit MoneySteps(Deposit& wallet) : last(wallet.Money()) {
    subscriptions.Add(wallet.MoneyEvent, [this](const BigRational& money) {
      steps.push_back(money - last);
      last = money;
    });
  }
  int Count(const BigRational& step) const {
    int n = 0;
    for (const BigRational& s : steps) n += s == step ? 1 : 0;
    return n;
  }
  bool Saw(const BigRational& step) const { return Count(step) > 0; }
};

TEST(RewardsEndToEnd, OfflineIncomeAfterARestartIsPaidOnceOrThreeTimesByVideoOrGold) {
  enum class Take { Collect, Video, Gold };
  struct Case {
    const char* what;
    Take take;
    int factor;
    const char* goldAfter;
  };
  const Case cases[] = {
      {"collected", Take::Collect, 1, "10"},
      {"tripled by a video", Take::Video, 3, "10"},
      {"tripled for 5 gold", Take::Gold, 3, "5"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    GameDriver game(AutomatedFirstMine);
    game.Play(3);  // money moves, so the time of the last change is saved
    game.Restart(std::chrono::hours(2));
    game.AdSdk().SetLoaded(true);
    EXPECT_FALSE(game.Visible("offline-income-dialog/window"));
    game.Play(2);  // counted 1.5 s after the start
    ASSERT_TRUE(game.Visible("offline-income-dialog/window"));
    ASSERT_TRUE(game.Model().Wallet().OfflineIncome().has_value());
    const BigRational offered = *game.Model().Wallet().OfflineIncome();
    EXPECT_GT(offered, BigRational(0));
    MoneySteps money(game.Model().Wallet());
    switch (c.take) {
      case Take::Collect: EXPECT_TRUE(game.Press("offline-income-dialog/collect-button")); break;
      case Take::Video: EXPECT_TRUE(game.Press("offline-income-dialog/video-button")); break;
      case Take::Gold: EXPECT_TRUE(game.Press("offline-income-dialog/gold-button")); break;
    }
    game.Frames(2);  // a video's reward arrives at the next frame
    EXPECT_FALSE(game.Visible("offline-income-dialog/window"));
    EXPECT_EQ(money.Count(offered * BigRational(c.factor)), 1);
    EXPECT_FALSE(game.Model().Wallet().IsOfflineIncomeOffered());
    EXPECT_EQ(game.TextOf("top-panel/gold-text"), c.goldAfter);
    // Paid once: nothing more to take now, and the next start offers only the time since the
    // last change of money (under a second here), not the two hours again.
    EXPECT_FALSE(game.Press("offline-income-dialog/collect-button"));
    game.Frames(2);
    EXPECT_EQ(money.Count(offered * BigRational(c.factor)), 1);
    game.Restart();
    game.Play(2);
    EXPECT_LT(game.Model().Wallet().OfflineIncome().value_or(BigRational(0)), offered);
  }
}

TEST(RewardsEndToEnd, WithoutAVideoTheOfflineDialogStaysAndLosesNothing) {
  GameDriver game(AutomatedFirstMine);
  game.Play(3);
  game.Restart(std::chrono::hours(2));
  game.AdSdk().SetLoaded(false);
  game.Play(2);
  ASSERT_TRUE(game.Visible("offline-income-dialog/window"));
  const BigRational offered = *game.Model().Wallet().OfflineIncome();
  game.Press("offline-income-dialog/video-button");
  game.Frames(2);
  EXPECT_TRUE(game.Visible("offline-income-dialog/window"));
  MoneySteps money(game.Model().Wallet());
  EXPECT_TRUE(game.Press("offline-income-dialog/collect-button"));
  EXPECT_TRUE(money.Saw(offered));
}

// The player skips the video that was to triple the offline income: nothing is paid, the dialog
// comes back with the same offer, and it can still be taken, once.
TEST(RewardsEndToEnd, ASkippedTripleVideoPaysNothingAndTheOfflineOfferComesBack) {
  GameDriver game(AutomatedFirstMine);
  game.Play(3);
  game.Restart(std::chrono::hours(2));
  game.AdSdk().SetLoaded(true);
  game.AdSdk().WatchEveryVideo(false);
  game.Play(2);
  ASSERT_TRUE(game.Visible("offline-income-dialog/window"));
  const BigRational offered = *game.Model().Wallet().OfflineIncome();
  const std::string shown = game.TextOf("offline-income-dialog/amount-text");
  MoneySteps money(game.Model().Wallet());
  ASSERT_TRUE(game.Press("offline-income-dialog/video-button"));
  game.Frames(2);
  EXPECT_FALSE(game.Visible("offline-income-dialog/window"));  // the video plays
  game.AdSdk().CloseVideoEarly();
  game.Frames(2);
  ASSERT_TRUE(game.Visible("offline-income-dialog/window"));
  EXPECT_EQ(game.TextOf("offline-income-dialog/amount-text"), shown);
  EXPECT_FALSE(money.Saw(offered));
  EXPECT_FALSE(money.Saw(offered * BigRational(3)));
  EXPECT_TRUE(game.Model().Wallet().IsOfflineIncomeOffered());
  EXPECT_TRUE(game.Press("offline-income-dialog/collect-button"));
  game.Frames(2);
  EXPECT_EQ(money.Count(offered), 1);
  EXPECT_FALSE(money.Saw(offered * BigRational(3)));
}

TEST(RewardsEndToEnd, EveryVideoRewardOfTheAdPanelArrivesThroughTheSdk) {
  GameDriver game(AutomatedFirstMine);
  game.AdSdk().SetLoaded(true);
  game.Play(2);  // the panel learns that a video is ready

  // Gold: six more.
  ASSERT_TRUE(game.Press("ad-panel/gold-button"));
  game.Frames(1);
  EXPECT_EQ(game.Model().Wallet().Gold(), BigRational(16));
  EXPECT_EQ(game.TextOf("top-panel/gold-text"), "16");

  // The accelerator: running once the reward has arrived.
  EXPECT_FALSE(game.Services().Accelerator().IsMultiplied());
  ASSERT_TRUE(game.Press("ad-panel/accelerator-button"));
  game.Frames(1);
  EXPECT_TRUE(game.Services().Accelerator().IsMultiplied());
  game.Play(2);
  EXPECT_TRUE(game.Visible("ad-panel/accelerator-status"));

  // Future income: the panel counts it and opens its dialog; the dialog's video pays it.
  ASSERT_TRUE(game.Press("ad-panel/future-button"));
  game.Frames(1);
  ASSERT_TRUE(game.Visible("future-income-dialog/window"));
  ASSERT_TRUE(game.Model().Wallet().FutureIncome().has_value());
  const BigRational future = *game.Model().Wallet().FutureIncome();
  EXPECT_GT(future, BigRational(0));
  MoneySteps money(game.Model().Wallet());
  ASSERT_TRUE(game.Press("future-income-dialog/video-button"));
  game.Frames(2);
  EXPECT_FALSE(game.Visible("future-income-dialog/window"));
  EXPECT_TRUE(money.Saw(future));
  EXPECT_EQ(game.AdSdk().RewardedShowCount(), 3);
}

TEST(RewardsEndToEnd, AStaffOfferPaidByAVideoIsHiredWhenTheVideoIsWatched) {
  // The third mine's insider is offered for a video.
  GameDriver game([](KeyValueStore& store) {
    store.SetInt(SaveKeys::TutorialLevelKey, 11);
    store.SetInt(SaveKeys::ForObject(SaveKeys::IsOpenedKey, 3), 1);
  });
  game.AdSdk().SetLoaded(false);
  game.Play(2);
  ASSERT_TRUE(game.Press("mine-3/insider-button"));
  ASSERT_TRUE(game.Visible("insider-dialog/dialog"));
  // No video ready: once the coordinator says so (every second), the offer cannot be taken.
  game.Play(1);
  EXPECT_TRUE(game.Visible("insider-dialog/loading-ad-status"));
  EXPECT_FALSE(game.Press("insider-dialog/buy-button"));
  game.AdSdk().SetLoaded(true);
  game.Play(1);
  const auto hired = [&] {
    return game.Store().GetInt(SaveKeys::ForObject(SaveKeys::IsUpgraded1Key, 3), 0) == 1;
  };
  ASSERT_TRUE(game.Press("insider-dialog/buy-button"));
  EXPECT_FALSE(hired());
  game.Frames(1);
  EXPECT_TRUE(hired());
  EXPECT_EQ(game.PictureOf("mine-3/insider-image"), game.Model().MineAt(2).InsiderSprite());
  EXPECT_EQ(game.Model().Wallet().Money(), BigRational(10));
  EXPECT_EQ(game.AdSdk().RewardedShowCount(), 1);
}

}  // namespace
}  // namespace tycoon
