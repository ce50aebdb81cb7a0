// The statistics of play in the whole game: what is counted, across an investor purchase and
// restarts, and what a save older than the counts, or a damaged one, reads as.
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "economy/DateUtils.h"
#include "economy/SaveKeys.h"
#include "support/GameDriver.h"
#include "ui/StatisticsUi.h"
#include "ui/model/PlayStatistics.h"

namespace tycoon {
namespace {

using testing::GameDriver;

// Tutorial over, no money, the first mine open and run by its manager.
void RunningFirstMine(KeyValueStore& store) {
  store.SetInt(SaveKeys::TutorialLevelKey, 11);
  store.SetString(SaveKeys::MoneyKey, "0");
  store.SetInt(SaveKeys::ForObject(SaveKeys::IsOpenedKey, 1), 1);
  store.SetInt(SaveKeys::ForObject(SaveKeys::IsAutomatedKey, 1), 1);
}

BigRational EightPointEightTwo() { return BigRational(882) / BigRational(100); }

TEST(PlayStatistics, MoneyEarnedCountsAcrossAnInvestorPurchaseAndARestart) {
  GameDriver game(RunningFirstMine);
  const PlayStatistics* statistics = &game.Model().Statistics();
  Deposit* wallet = &game.Model().Wallet();
  game.Play(30);
  // Nothing was spent: all the money there is was earned.
  const BigRational firstRun = wallet->Money();
  ASSERT_GT(firstRun, BigRational::Zero());
  EXPECT_EQ(statistics->EarnedInAll(), firstRun);
  EXPECT_EQ(statistics->EarnedThisRun(), firstRun);

  // Spending is not earning.
  ASSERT_TRUE(wallet->TryBuyMoney(BigRational(1)));
  EXPECT_EQ(statistics->EarnedInAll(), firstRun);

  // A purchase with money starts a new run; one with gold does not.
  wallet->AddInvestorsByMoney(BigRational(40));
  EXPECT_EQ(statistics->PurchasesByReset(), 1);
  EXPECT_EQ(statistics->EarnedThisRun(), BigRational::Zero());
  EXPECT_EQ(statistics->EarnedInAll(), firstRun);
  wallet->GetIncomeGold(BigRational(15));
  wallet->AddInvestorsByGold(BigRational(2));
  EXPECT_EQ(statistics->PurchasesByGold(), 1);

  // Income with 42 investors is 1.26 times the mine's: fractions of money, kept exactly.
  const BigRational before = wallet->Money();
  wallet->GetIncomeFromMine(BigRational(7));  // 7 x 1.26 = 8.82
  EXPECT_EQ(wallet->Money() - before, EightPointEightTwo());
  const BigRational all = firstRun + EightPointEightTwo();
  EXPECT_EQ(statistics->EarnedInAll(), all);
  EXPECT_EQ(statistics->EarnedThisRun(), EightPointEightTwo());
  game.Frames(1);

  // Saved as whole amounts, like the money itself; the counts carry on.
  const std::int32_t played = statistics->PlayedSeconds();
  EXPECT_GE(played, 30);
  const auto firstStart = statistics->FirstStart();
  ASSERT_TRUE(firstStart);
  game.Restart(std::chrono::hours(3));
  statistics = &game.Model().Statistics();
  EXPECT_EQ(statistics->EarnedInAll(), BigRational(all.WholePart()));
  EXPECT_EQ(statistics->EarnedThisRun(), BigRational(8));
  EXPECT_EQ(statistics->PurchasesByReset(), 1);
  EXPECT_EQ(statistics->PurchasesByGold(), 1);
  EXPECT_EQ(statistics->Sessions(), 2);
  EXPECT_EQ(statistics->PlayedSeconds(), played);  // three hours away are not play
  EXPECT_EQ(statistics->FirstStart(), firstStart);
}

TEST(PlayStatistics, VideosOfflineCollectionsBestIncomeAndSessions) {
  GameDriver game(RunningFirstMine);
  PlayStatistics& statistics = game.Model().Statistics();
  Appoint& ads = game.Services().Ads();
  game.AdSdk().SetLoaded(true);
  game.Frames(3);
  ads.IncreaseGold();
  game.Frames(2);
  ads.IncreaseGold();
  game.Frames(2);
  ads.TurnMultiplyMoney();
  game.Frames(2);
  EXPECT_EQ(statistics.Videos(RewardType::IncreaseGold), 2);
  EXPECT_EQ(statistics.Videos(RewardType::MultiplyMoney), 1);
  EXPECT_EQ(statistics.Videos(RewardType::FutureIncome), 0);
  EXPECT_EQ(statistics.AllVideos(), 3);

  // The best income per second is the game's figure, the accelerator's x3 included.
  game.Play(2);
  const BigRational perSecond = game.Model().Income().PerSecond();
  ASSERT_GT(perSecond, BigRational::Zero());
  EXPECT_EQ(statistics.BestIncomePerSecond(), perSecond);
  EXPECT_EQ(perSecond, game.Model().MineAt(0).GetIncomePerSecond() * BigRational(3));

  // Two hours away, collected: the largest collection; a smaller one later leaves it.
  game.Restart(std::chrono::hours(2));
  game.Play(2);
  ASSERT_TRUE(game.Model().Wallet().IsOfflineIncomeOffered());
  const BigRational twoHours = *game.Model().Wallet().OfflineIncome();
  game.Model().Wallet().GetDoubleOfflineIncome();
  PlayStatistics& again = game.Model().Statistics();
  EXPECT_EQ(again.LargestOfflineCollection(), twoHours * BigRational(2));
  EXPECT_EQ(again.Sessions(), 2);
  EXPECT_EQ(again.Videos(RewardType::IncreaseGold), 2);
  // The best income survives a restart, whole: x3 is over, the figure now is lower.
  EXPECT_EQ(again.BestIncomePerSecond(), BigRational(perSecond.WholePart()));

  // A page shown again after a while is a session too, as its offline income says.
  game.Clock().Advance(std::chrono::minutes(5));
  game.Model().Wallet().CountOfflineMoney();
  game.Play(2);
  EXPECT_EQ(again.Sessions(), 3);
  game.Model().Wallet().GetOfflineIncome();
  EXPECT_EQ(again.LargestOfflineCollection(), twoHours * BigRational(2));
}

TEST(PlayStatistics, ASaveOlderThanTheCountsSaysWhenCountingBegan) {
  GameDriver fresh;
  fresh.Frames(1);
  EXPECT_FALSE(fresh.Model().Statistics().CountedSince());
  EXPECT_EQ(fresh.Model().Statistics().Sessions(), 1);

  GameDriver old(RunningFirstMine);
  const UtcTime started = old.Clock().UtcNow();
  old.Frames(1);
  const PlayStatistics& statistics = old.Model().Statistics();
  EXPECT_TRUE(statistics.CountedSince());
  ASSERT_TRUE(statistics.FirstStart());
  EXPECT_EQ(DateUtils::FormatDateTime(*statistics.FirstStart()), DateUtils::FormatDateTime(started));
  EXPECT_EQ(old.Store().GetString(SaveKeys::FirstStartKey, ""), DateUtils::FormatDateTime(started));
  old.Restart();
  EXPECT_TRUE(old.Model().Statistics().CountedSince());
}

TEST(PlayStatistics, DamagedCountsReadAsNothingYet) {
  GameDriver game([](KeyValueStore& store) {
    RunningFirstMine(store);
    store.SetString(SaveKeys::MoneyEarnedKey, "-5");
    store.SetString(SaveKeys::BestIncomeKey, "lots");
    store.SetInt(SaveKeys::SessionsKey, -3);
    store.SetString(SaveKeys::GoldVideosKey, "two");
    store.SetString(SaveKeys::FirstStartKey, "yesterday");
  });
  const PlayStatistics& statistics = game.Model().Statistics();
  EXPECT_EQ(statistics.EarnedInAll(), BigRational::Zero());
  EXPECT_EQ(statistics.BestIncomePerSecond(), BigRational::Zero());  // not counted yet
  EXPECT_EQ(statistics.Sessions(), 1);
  EXPECT_EQ(statistics.Videos(RewardType::IncreaseGold), 0);
  EXPECT_TRUE(statistics.FirstStart());
}

// The screen, opened from the settings as a player would, over them; its figures follow play
// once a second while it is open.
TEST(PlayStatistics, TheScreenOpensFromTheSettingsAndShowsTheFigures) {
  GameDriver game([](KeyValueStore& store) {
    RunningFirstMine(store);
    store.SetString(SaveKeys::MoneyEarnedKey, "1234567");
    store.SetString(SaveKeys::InvestorsKey, "40");
    store.SetInt(SaveKeys::ResetPurchasesKey, 2);
    store.SetInt(SaveKeys::GoldVideosKey, 5);
    store.SetInt(SaveKeys::PlayedSecondsKey, 7500);
    store.SetString(SaveKeys::FirstStartKey, "2026-03-05 07:08:09Z");
  });
  game.Frames(1);
  EXPECT_FALSE(game.Pressable("sound-settings/statistics-button"));  // inside the closed settings
  ASSERT_TRUE(game.Press("sound-settings/open-button"));
  ASSERT_TRUE(game.Press("sound-settings/statistics-button"));
  ASSERT_TRUE(game.Visible("statistics/dialog"));
  EXPECT_EQ(game.TextOf("statistics/earned-all-text"), "1.23 M");
  EXPECT_EQ(game.TextOf("statistics/earned-run-text"), "0");
  EXPECT_EQ(game.TextOf("statistics/investors-text"), "40");
  EXPECT_EQ(game.TextOf("statistics/resets-text"), "2");
  EXPECT_EQ(game.TextOf("statistics/gold-purchases-text"), "0");
  EXPECT_EQ(game.TextOf("statistics/videos-gold-text"), "5");
  EXPECT_EQ(game.TextOf("statistics/videos-accelerator-text"), "0");
  EXPECT_EQ(game.TextOf("statistics/played-text"), "2 h 05 min");
  EXPECT_EQ(game.TextOf("statistics/sessions-text"), "1");
  EXPECT_EQ(game.TextOf("statistics/first-start-text"), "5 Mar 2026");
  EXPECT_TRUE(game.Visible("statistics/first-start-label"));
  EXPECT_FALSE(game.Visible("statistics/counted-since-label"));
  // The settings beneath take no press while the statistics lie over them.
  EXPECT_FALSE(game.Press("sound-settings/close-button"));

  // The first mine pays 1 a second: the run's money grows on screen.
  game.Play(3);
  EXPECT_NE(game.TextOf("statistics/earned-run-text"), "0");
  EXPECT_EQ(game.TextOf("statistics/earned-run-text"),
            std::to_string(static_cast<long long>(game.Model().Statistics().EarnedThisRun().WholePart())));
  ASSERT_TRUE(game.Press("statistics/close-button"));
  EXPECT_FALSE(game.Visible("statistics/dialog"));
  EXPECT_TRUE(game.Visible("sound-settings/dialog"));
}

TEST(PlayStatistics, TheFirstStartReadsAsADate) {
  const auto at = [](const char* text) { return *DateUtils::ParseDateTime(text); };
  const std::string months = "Jan|Feb|Mar|Apr|May|Jun|Jul|Aug|Sep|Oct|Nov|Dec";
  EXPECT_EQ(StatisticsUi::FormatDate(at("2026-12-25 23:59:59Z"), months), "25 Dec 2026");
  EXPECT_EQ(StatisticsUi::FormatDate(at("2024-02-29 00:00:00Z"), months), "29 Feb 2024");
  EXPECT_EQ(StatisticsUi::FormatDate(at("2026-01-01 00:00:00Z"), months), "1 Jan 2026");
  // Until the names arrive, or when a table has too few: the ISO date.
  EXPECT_EQ(StatisticsUi::FormatDate(at("2026-03-05 07:08:09Z"), ""), "2026-03-05");
  EXPECT_EQ(StatisticsUi::FormatDate(at("2026-03-05 07:08:09Z"), "Jan|Feb"), "2026-03-05");
}

}  // namespace
}  // namespace tycoon
