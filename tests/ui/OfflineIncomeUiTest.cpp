#include "ui/OfflineIncomeUi.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "RewardsViewsWorld.h"
#include "numerics/CurrencyDisplayer.h"

namespace tycoon::testing {
namespace {

using Texts = std::vector<std::string>;

// An hour away at 1 a second: 3600 on offer, 1.5 s after the start.
class OfflineIncomeUiTest : public ::testing::Test {
 protected:
  void Start(bool videoReady, const char* gold = "0") {
    world.store.SetString(SaveKeys::GoldKey, gold);
    world.sdk.SetLoaded(videoReady);
    world.StartAt("2024-03-05 10:00:00Z");
    world.Seconds(1);
    ASSERT_FALSE(world.Shown("offline-income-dialog/window"));
    world.Seconds(1);
    ASSERT_TRUE(world.Shown("offline-income-dialog/window"));
    world.partners.calls.clear();
  }
  const std::string& Amount() const { return world.TextOf("offline-income-dialog/amount-text"); }

  RewardsViewsWorld world;
};

TEST_F(OfflineIncomeUiTest, TheOfferIsShownAndPaidOnceOrThreeTimesNeverMore) {
  struct Case {
    const char* button;
    const char* gold;
    const char* money;
    const char* goldAfter;
    Texts calls;
  };
  const Case cases[] = {
      {"collect-button", "0", "3600", "0", {"click@0"}},
      {"video-button", "0", "10800", "0", {"click@0"}},  // the click, then the video
      {"gold-button", "7", "10800", "2", {"LogGoldOfflineIncome@0", "click@0"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    RewardsViewsWorld w;
    w.store.SetString(SaveKeys::GoldKey, c.gold);
    w.sdk.SetLoaded(true);
    w.StartAt("2024-03-05 10:00:00Z");
    w.Seconds(2);
    ASSERT_EQ(w.TextOf("offline-income-dialog/amount-text"), "3.60 K");
    w.partners.calls.clear();
    const std::string id = std::string("offline-income-dialog/") + c.button;
    ASSERT_TRUE(w.tree.Press(id));
    // A second tap in the same frame finds the dialog gone.
    EXPECT_FALSE(w.tree.Press(id));
    EXPECT_FALSE(w.Shown("offline-income-dialog/window"));
    w.Frame();
    w.Frame();
    EXPECT_EQ(w.Money(), c.money);
    EXPECT_EQ(w.Gold(), c.goldAfter);
    EXPECT_EQ(w.partners.calls, c.calls);
  }
}

TEST_F(OfflineIncomeUiTest, TooLittleGoldLeavesTheDialogOpenAndTheAmountUnpaid) {
  Start(true, "4");
  std::vector<Deposit::Currency> shortages;
  Subscriptions subscriptions;
  subscriptions.Add(world.deposit.NotEnoughResourcesEvent,
                    [&](const BigRational&, Deposit::Currency currency) { shortages.push_back(currency); });
  ASSERT_TRUE(world.tree.Press("offline-income-dialog/gold-button"));
  EXPECT_TRUE(world.Shown("offline-income-dialog/window"));
  EXPECT_EQ(shortages, (std::vector<Deposit::Currency>{Deposit::Currency::Gold}));
  EXPECT_TRUE(world.partners.calls.empty());
  EXPECT_EQ(world.Money(), "0");
  EXPECT_EQ(world.Gold(), "4");
  ASSERT_TRUE(world.tree.Press("offline-income-dialog/collect-button"));
  EXPECT_EQ(world.Money(), "3600");
}

TEST_F(OfflineIncomeUiTest, TheVideoButtonAndTheLoadingIndicatorFollowTheVideo) {
  Start(false);
  for (bool loaded : {false, true, false}) {
    SCOPED_TRACE(loaded);
    world.sdk.SetLoaded(loaded);
    world.Seconds(1);
    EXPECT_EQ(world.On("offline-income-dialog/video-button"), loaded);
    EXPECT_FLOAT_EQ(world.Alpha("offline-income-dialog/video-group"), loaded ? 1.0f : 0.55f);
    EXPECT_EQ(world.Shown("offline-income-dialog/loading"), !loaded);
  }
}

// The video went away after the last tick turned the button on: the request is not taken, so the
// dialog stays with its offer, the button goes off, and a later video still triples it.
TEST_F(OfflineIncomeUiTest, AVideoRequestThatIsNotTakenKeepsTheDialogAndTheOffer) {
  Start(true);
  world.sdk.SetLoaded(false);
  ASSERT_TRUE(world.tree.Press("offline-income-dialog/video-button"));
  EXPECT_TRUE(world.Shown("offline-income-dialog/window"));
  EXPECT_FALSE(world.On("offline-income-dialog/video-button"));
  EXPECT_TRUE(world.Shown("offline-income-dialog/loading"));
  EXPECT_EQ(Amount(), "3.60 K");
  world.Frame();
  EXPECT_EQ(world.Money(), "0");

  world.sdk.SetLoaded(true);
  world.Seconds(1);
  ASSERT_TRUE(world.tree.Press("offline-income-dialog/video-button"));
  EXPECT_FALSE(world.Shown("offline-income-dialog/window"));
  world.Frame();
  EXPECT_EQ(world.Money(), "10800");
}

// The triple video closed before its end, or never shown: the dialog comes back with the same
// offer, nothing paid, and its buttons work again.
TEST_F(OfflineIncomeUiTest, AVideoNotWatchedToItsEndBringsTheOfferBackUnpaid) {
  for (bool closedEarly : {true, false}) {
    SCOPED_TRACE(closedEarly ? "closed early" : "not shown");
    RewardsViewsWorld w;
    w.sdk.SetLoaded(true);
    w.sdk.WatchEveryVideo(false);
    w.StartAt("2024-03-05 10:00:00Z");
    w.Seconds(2);
    ASSERT_TRUE(w.tree.Press("offline-income-dialog/video-button"));
    EXPECT_FALSE(w.Shown("offline-income-dialog/window"));
    if (closedEarly) {
      w.sdk.CloseVideoEarly();
    } else {
      w.sdk.Listener()->onRewardedVideoShowFailed();
    }
    EXPECT_FALSE(w.Shown("offline-income-dialog/window"));  // told at the next frame
    w.Frame();
    ASSERT_TRUE(w.Shown("offline-income-dialog/window"));
    EXPECT_EQ(w.TextOf("offline-income-dialog/amount-text"), "3.60 K");
    EXPECT_EQ(w.Money(), "0");
    ASSERT_TRUE(w.tree.Press("offline-income-dialog/collect-button"));
    w.Frame();
    EXPECT_EQ(w.Money(), "3600");
  }
}

// The page was hidden a while and shown again before the offer was taken: the one dialog shows
// the sum and pays it once.
TEST_F(OfflineIncomeUiTest, ASecondCountWhileTheDialogIsOpenShowsAndPaysTheSum) {
  Start(true);
  DateUtils::SetDateTime(world.store, SaveKeys::TimeKey, world.clock.UtcNow());
  world.ticker.JumpTo("2024-03-05 10:30:02Z");
  world.clock.Advance(std::chrono::minutes(30));
  world.deposit.CountOfflineMoney();
  world.Seconds(2);
  EXPECT_EQ(Amount(), "5.40 K");  // 3600 + 1800
  ASSERT_TRUE(world.tree.Press("offline-income-dialog/collect-button"));
  world.Frame();
  EXPECT_EQ(world.Money(), "5400");
  EXPECT_FALSE(world.tree.Press("offline-income-dialog/collect-button"));
}

// Whatever the time away, the investors and the notation, the offer reads as a number: from a
// second at 1 a second to the seven-day cap, and an income of investors at the digit bound of a
// saved amount, in each notation.
TEST_F(OfflineIncomeUiTest, EveryOfferReadsAsANumberInEachNotation) {
  const std::string hugeInvestors = "1" + std::string(3990, '0');  // times 0.03: 108e3990 an hour
  struct Case {
    std::chrono::seconds away;
    std::string investors;
    Notation notation;
    std::string amount;
  };
  const Case cases[] = {
      {std::chrono::seconds(1), "", Notation::Letters, "1"},
      {std::chrono::hours(7 * 24 + 5), "", Notation::Letters, "604.80 K"},
      {std::chrono::hours(1), "1000", Notation::Letters, "108.00 K"},
      {std::chrono::hours(1), "1000", Notation::Scientific, "1.08e5"},
      {std::chrono::hours(1), "1000", Notation::Engineering, "108e3"},
      {std::chrono::hours(1), hugeInvestors, Notation::Letters,
       "108" + std::string(3822 - 3, '0') + " CA"},
      {std::chrono::hours(1), hugeInvestors, Notation::Scientific, "1.08e3992"},
      {std::chrono::hours(1), hugeInvestors, Notation::Engineering, "108e3990"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.away.count()) + " s, investors of " +
                 std::to_string(c.investors.size()) + " digits, notation " +
                 std::to_string(static_cast<int>(c.notation)));
    CurrencyDisplayer::SetNotation(c.notation);
    RewardsViewsWorld w;
    if (!c.investors.empty()) w.store.SetString(SaveKeys::InvestorsKey, c.investors);
    w.StartAt("2024-03-05 10:00:00Z", c.away);
    w.Seconds(2);
    EXPECT_TRUE(w.Shown("offline-income-dialog/window"));
    EXPECT_EQ(w.TextOf("offline-income-dialog/amount-text"), c.amount);
  }
  CurrencyDisplayer::SetNotation(Notation::Letters);
}

TEST_F(OfflineIncomeUiTest, NoTimeAwayOpensNoDialog) {
  world.StartAt("2024-03-05 10:00:00Z", std::chrono::seconds(0));
  world.Seconds(5);
  EXPECT_FALSE(world.Shown("offline-income-dialog/window"));
}

}  // namespace
}  // namespace tycoon::testing
