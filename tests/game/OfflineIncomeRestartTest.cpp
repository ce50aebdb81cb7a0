/*
 * Plays a game session, closes it and starts another on the same save file, to check what
 * automated mines are credited for the time between. A hand-moved clock sets the length of that
 * gap, and Play runs each session forward. The sessions share one content and one save path, and
 * the first must be destroyed before the second opens the file.
 */
#include <gtest/gtest.h>

#include <chrono>

#include "economy/DateUtils.h"
#include "economy/SaveKeys.h"
#include "engine/Subscriptions.h"
#include "game/GameContent.h"
#include "support/GameSession.h"
#include "numerics/WholeNumberText.h"
#include "support/TempFolder.h"

namespace tycoon {
namespace {

using testing::GameSession;

// The staff amounts are zero, and the callers pass a zero price too, so opening and hiring do not
// hinge on what the wallet holds.
MineContent MineOf(std::int32_t saveId, const char* income, const char* price, int duration) {
  MineContent mine;
  mine.data._saveId = saveId;
  mine.data._incomeString = income;
  mine.data._upgradeCostString = price;
  mine.data._duration = duration;
  mine.data._upgradeCoefficientFloat = 1.15f;
  mine.data._upgrade2MultiplierInt = 3;
  mine.data._managerAsset._amount = "0";
  mine.data._insiderAsset._amount = "0";
  mine.data._optimizerAsset._amount = "0";
  mine.data._insiderAsset._multiplier = 2;
  return mine;
}

// The parse result is dereferenced unchecked, so pass only literals that are valid whole numbers.
BigRational Whole(const char* digits) { return BigRational(*WholeNumberText::Parse(digits)); }

// Two open mines, income 10 every 4 s (automated) and income 6 every second (by hand); the
// automated one stands last in the list, which must not keep it out of the count.
GameContent TwoMines() {
  // The order matters to the tests: MineAt(0) is the mine run by hand and MineAt(1) the one that
  // gets a manager.
  GameContent content;
  content.mines.push_back(MineOf(7, "6", "0", 1));
  content.mines.push_back(MineOf(8, "10", "0", 4));
  return content;
}

TEST(OfflineIncomeRestartTest, AutomatedMinesEarnWhileTheGameIsClosedAndItIsCollectedOnce) {
  Subscriptions subscriptions;
  TempFolder folder;
  const auto save = folder / "save.db";
  ManualClock clock;
  const GameContent content = TwoMines();
  UtcTime closedAt;
  {
    GameSession first(save, content, clock);
    first.MineAt(0).Open();
    first.MineAt(1).Open();
    first.MineAt(1).HireManager();
    first.Play(10);
    // Taken from the store rather than the clock, so that the gap set below is exactly 100 s from
    // the saved time. It has to be read while the session still exists.
    closedAt = DateUtils::GetDateTime(first.Store(), SaveKeys::TimeKey, UtcTime{});
  }  // the store commits and closes: the app quits

  // 100 s after the last change of money.
  clock.Set(closedAt + std::chrono::seconds(100));
  GameSession second(save, content, clock);
  BigRational offered;
  int offers = 0;
  // Subscribed before any frame is played, so an early offer would be counted too. The counter
  // catches a repeated offer, which the amount alone would hide.
  subscriptions.Add(second.Wallet().OfflineIncomeEvent, [&](const BigRational& amount) {
    offered = amount;
    ++offers;
  });
  const BigRational moneyAtStart = second.Wallet().Money();
  second.Play(1.0);
  EXPECT_EQ(offers, 0) << "counted 1.5 s after start, when every mine has loaded";
  second.Play(1.0);
  // Two seconds have now been played, past the 1.5 s mark. Had the hand-run mine been counted as
  // well, its 6 per second would add 600 and the offer would be 850.
  ASSERT_EQ(offers, 1);
  // 10/4 per second for 100 s; the hand-run mine earns nothing while closed.
  EXPECT_EQ(offered, Whole("250"));
  // Only the first session hired the manager, so this state must have come from the save.
  EXPECT_TRUE(second.MineAt(1).IsAutomated());

  // Read again right before collecting, because the automated mine also pays during Play. With no
  // frame in between, the difference is the collected amount alone.
  const BigRational beforeCollect = second.Wallet().Money();
  second.Wallet().GetOfflineIncome();
  EXPECT_EQ(second.Wallet().Money(), beforeCollect + Whole("250"));
  EXPECT_GE(beforeCollect, moneyAtStart) << "the automated mine went on paying after the restart";
  second.Play(30);
  EXPECT_EQ(offers, 1) << "offered once per run";
}

TEST(OfflineIncomeRestartTest, AFirstStartAndAClockSetBackOfferNothing) {
  Subscriptions subscriptions;
  TempFolder folder;
  const auto save = folder / "save.db";
  ManualClock clock;
  const GameContent content = TwoMines();
  int offers = 0;
  {
    GameSession fresh(save, content, clock);
    subscriptions.Add(fresh.Wallet().OfflineIncomeEvent, [&](const BigRational&) { ++offers; });
    fresh.MineAt(1).Open();
    fresh.MineAt(1).HireManager();
    fresh.Play(20);
  }
  EXPECT_EQ(offers, 0);
  // Five hours back is far more than the 20 s played, so the saved time now lies ahead of the
  // clock and the gap is negative.
  clock.Advance(std::chrono::hours(-5));
  GameSession setBack(save, content, clock);
  subscriptions.Add(setBack.Wallet().OfflineIncomeEvent, [&](const BigRational&) { ++offers; });
  setBack.Play(3);
  EXPECT_EQ(offers, 0);
  // A value must be present and zero: the income was counted and came to nothing, which differs
  // from not having been counted yet.
  ASSERT_TRUE(setBack.Wallet().OfflineIncome().has_value());
  EXPECT_EQ(*setBack.Wallet().OfflineIncome(), BigRational::Zero());
}

}  // namespace
}  // namespace tycoon
