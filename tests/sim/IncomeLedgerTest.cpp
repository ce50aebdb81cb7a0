/*
 * Checks that the ledger limits videos per day and books income by source and by day, with times
 * in seconds and days of 86400 seconds.
 */
#include "IncomeLedger.h"

#include <sstream>

#include <gtest/gtest.h>

namespace tycoon {
namespace {

constexpr double Day = 86400;
using Source = IncomeLedger::Source;
using Video = IncomeLedger::Video;

TEST(IncomeLedger, TheBudgetHoldsPerDayAndANewDayBringsANewOne) {
  IncomeLedger ledger(3);
  for (int i = 0; i < 3; ++i) {
    EXPECT_TRUE(ledger.MayWatch(Day - 10));
    ledger.Watched(Day - 10, Video::Gold);
  }
  // Three videos at 86390 use up the first day, which lasts through 86399; 86400 already belongs
  // to the next.
  EXPECT_FALSE(ledger.MayWatch(Day - 1));
  EXPECT_TRUE(ledger.MayWatch(Day));
  EXPECT_FALSE(IncomeLedger(0).MayWatch(0));
  EXPECT_TRUE(IncomeLedger().MayWatch(0));
}

TEST(IncomeLedger, ExtrasAreSplitFromTheirBaseAndTheDaysAddUpToTheTotal) {
  IncomeLedger ledger;
  // With the flag set, a third is base and two thirds are extra: 30 splits into 10 and 20, and the
  // plain 5 makes the base 15. Offline, 90 splits into 30 and 60, and 7 makes 37.
  ledger.EarnFromMines(10, 30, true);
  ledger.EarnFromMines(20, 5, false);
  ledger.EarnOffline(Day + 1, 90, true);
  ledger.EarnOffline(Day + 2, 7, false);
  ledger.Earn(2 * Day + 5, Source::FutureIncome, 100);
  ledger.Earn(2 * Day + 6, Source::MineCycles, -4);  // never a source of income
  ledger.InvestorsBought(5, false);
  ledger.InvestorsBought(2 * Day, true);
  ASSERT_EQ(ledger.Days().size(), 3u);
  const auto& first = ledger.Days()[0];
  EXPECT_DOUBLE_EQ(first.income[static_cast<std::size_t>(Source::MineCycles)], 15);
  EXPECT_DOUBLE_EQ(first.income[static_cast<std::size_t>(Source::AcceleratorExtra)], 20);
  EXPECT_DOUBLE_EQ(first.FromVideos(), 20);
  const auto& second = ledger.Days()[1];
  EXPECT_DOUBLE_EQ(second.income[static_cast<std::size_t>(Source::Offline)], 37);
  EXPECT_DOUBLE_EQ(second.income[static_cast<std::size_t>(Source::OfflineExtra)], 60);
  const auto total = ledger.Total();
  EXPECT_DOUBLE_EQ(total.Earned(), 30 + 5 + 90 + 7 + 100);
  // Future income counts wholly as video income, unlike the split sources.
  EXPECT_DOUBLE_EQ(total.FromVideos(), 20 + 60 + 100);
  EXPECT_EQ(total.investorResets, 1);
  EXPECT_EQ(total.investorsByGold, 1);
  std::ostringstream printed;
  ledger.Print(printed);
  // The sum is 232, as the -4 was ignored.
  EXPECT_NE(printed.str().find("| all | 2.32e+02"), std::string::npos) << printed.str();
}

}  // namespace
}  // namespace tycoon
