/*
 * Checks the analytics gateway against a scripted SDK that records events and holds dependency
 * checks until a test completes them. The usual path is to start the gateway, complete the check
 * from another thread, send reports and read back what the SDK received. The tests cover the
 * content of each report, reports sent too early, a failed check, registration of the shared
 * instance and a gateway destroyed while its check is pending.
 */
#include "analytics/GameAnalytics.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "platform/testing/CapturingLog.h"
#include "platform/testing/ScriptedAnalyticsSdk.h"

namespace tycoon::Analytics {
namespace {

using Value = std::variant<std::string, std::int64_t>;

// What one report should send: the event's name, its single parameter's name, and a value that is
// either text or a 64-bit integer.
struct Expected {
  std::string kind;
  std::string parameter;
  Value value;
};

// The dependency check completes on a thread of its own, as the SDK's worker would.
void CompleteOnWorker(ScriptedAnalyticsSdk& sdk, AnalyticsDependencyStatus status) {
  std::thread worker([&] { sdk.CompleteChecks(status); });
  // Joining means the check has fully completed when the helper returns, so the assertions that
  // follow do not race with the worker.
  worker.join();
}

TEST(GameAnalytics, EveryReportSendsOneEventWithItsKindParameterAndValue) {
  ScriptedAnalyticsSdk sdk;
  GameAnalytics analytics(sdk);
  analytics.Start();
  CompleteOnWorker(sdk, AnalyticsDependencyStatus::Available);
  // Stops here if the gateway is not ready, since every report below would be dropped and each
  // case would fail for the same reason.
  ASSERT_TRUE(analytics.CanUseAnalytics());

  const std::string ad = "ad_impression";
  const std::string promotion = "select_promotion";
  const std::string spend = "spend_virtual_currency";
  // Number arguments travel in two ways: tutorial, mine and lock reports send the integer itself,
  // -2 keeping its sign, while staff reports join it to a prefix, so 12 becomes "optimizer_12".
  // The largest 32-bit value shows that no digits are lost in the text.
  const std::vector<std::pair<std::function<void()>, Expected>> cases = {
      {[&] { analytics.LogScreen("NftScreen"); }, {"screen_view", "screen_name", "NftScreen"}},
      {[&] { analytics.LogTutorial(4); }, {"tutorial_complete", "item_id", std::int64_t{4}}},
      {[&] { analytics.LogOpenMine(7); }, {"level_up", "level_name", std::int64_t{7}}},
      {[&] { analytics.LogOpenLock(-2); }, {"unlock_achievement", "achievement_id", std::int64_t{-2}}},
      {[&] { analytics.LogManagerHired(3); }, {promotion, "promotion_id", "manager_3"}},
      {[&] { analytics.LogOptimizerHired(12); }, {promotion, "promotion_id", "optimizer_12"}},
      {[&] { analytics.LogInsiderHired(2147483647); }, {promotion, "promotion_id", "insider_2147483647"}},
      {[&] { analytics.RewardGold(); }, {ad, "ad_name", "ad_gold"}},
      {[&] { analytics.RewardFuture(); }, {ad, "ad_name", "ad_future"}},
      {[&] { analytics.RewardMultiplier(); }, {ad, "ad_name", "ad_multiplier"}},
      {[&] { analytics.RewardOffline(); }, {ad, "ad_name", "ad_offline"}},
      {[&] { analytics.RewardManager(); }, {ad, "ad_name", "ad_manager"}},
      {[&] { analytics.RewardOptimizer(); }, {ad, "ad_name", "ad_optimizer"}},
      {[&] { analytics.RewardInsider(); }, {ad, "ad_name", "ad_insider"}},
      {[&] { analytics.LogGoldOfflineIncome(); }, {spend, "payment_type", "GoldOfflineIncome"}},
      {[&] { analytics.LogGoldInvestorsMultiplier(); }, {spend, "payment_type", "GoldInvestorsMultiplier"}},
      {[&] { analytics.LogFreeInvestorsMultiplier(); }, {spend, "payment_type", "FreeInvestorsMultiplier"}},
  };
  for (const auto& [report, expected] : cases) {
    // Cleared before each report, so the count of one below belongs to that report alone.
    sdk.ClearEvents();
    report();
    const auto events = sdk.Events();
    // Has to hold before the event is indexed; an assertion that only noted the failure would go
    // on to read an empty list.
    ASSERT_EQ(events.size(), 1u) << expected.kind;
    EXPECT_EQ(events[0].name, expected.kind);
    ASSERT_EQ(events[0].parameters.size(), 1u) << expected.kind;
    EXPECT_EQ(events[0].parameters[0].name, expected.parameter) << expected.kind;
    EXPECT_EQ(events[0].parameters[0].value, expected.value) << expected.parameter;
  }
}

// Covers both early moments, before Start and while the check is still running, and then shows
// that readiness does not bring the lost reports back.
TEST(GameAnalytics, ReportsBeforeReadinessAreDroppedNotQueued) {
  CapturingLog log;
  ScriptedAnalyticsSdk sdk;
  GameAnalytics analytics(sdk);
  analytics.LogTutorial(1);  // not even started
  analytics.Start();
  analytics.LogTutorial(2);  // check still running
  EXPECT_TRUE(sdk.Events().empty());
  CompleteOnWorker(sdk, AnalyticsDependencyStatus::Available);
  EXPECT_EQ(log.Count("analytics SDK initialised"), 1u);
  // Still empty once the SDK is ready: a queue would have sent levels 1 and 2 at this point.
  EXPECT_TRUE(sdk.Events().empty());
  analytics.LogTutorial(3);
  const auto events = sdk.Events();
  ASSERT_EQ(events.size(), 1u);
  // The only event carries 3, so the new report went out and neither earlier one came with it.
  EXPECT_EQ(events[0].parameters[0].value, Value{std::int64_t{3}});
}

// A failed check is final for the gateway: one error naming the status, then silence for each
// later report.
TEST(GameAnalytics, AFailedCheckLogsAnErrorWithTheStatusAndDropsEveryReportForTheRun) {
  CapturingLog log;
  ScriptedAnalyticsSdk sdk;
  GameAnalytics analytics(sdk);
  analytics.Start();
  CompleteOnWorker(sdk, AnalyticsDependencyStatus::UnavailableUpdateRequired);
  const auto errors = log.Texts(LogLevel::Error);
  ASSERT_EQ(errors.size(), 1u);
  // Looks for the status name anywhere in the message, so the wording around it may change freely.
  EXPECT_NE(errors[0].find("UnavailableUpdateRequired"), std::string::npos) << errors[0];
  analytics.RewardGold();
  analytics.LogScreen("CoinsScreen");
  EXPECT_FALSE(analytics.CanUseAnalytics());
  EXPECT_TRUE(sdk.Events().empty());
}

// The shared pointer is static and outlives a single test, so it has to be null on entry as well
// as after the scope closes.
TEST(GameAnalytics, TheFirstStartedInstanceIsRegisteredAndASecondCopyIsNot) {
  ScriptedAnalyticsSdk sdk;
  EXPECT_EQ(GameAnalytics::gameAnalytics, nullptr);
  {
    GameAnalytics first(sdk);
    EXPECT_EQ(GameAnalytics::gameAnalytics, nullptr);  // none until started
    first.Start();
    GameAnalytics second(sdk);
    second.Start();
    // The second Start leaves the pointer with the first instance instead of replacing it.
    EXPECT_EQ(GameAnalytics::gameAnalytics, &first);
    EXPECT_TRUE(first.IsRegistered());
    EXPECT_FALSE(second.IsRegistered());
    // Both asked for the check; the registered one reports once it is ready.
    EXPECT_EQ(sdk.PendingChecks(), 2u);
    CompleteOnWorker(sdk, AnalyticsDependencyStatus::Available);
    GameAnalytics::gameAnalytics->LogOpenLock(5);
    // One event, although two gateways share the SDK: the call goes through the registered
    // instance only.
    EXPECT_EQ(sdk.Events().size(), 1u);
  }
  // Leaving the scope destroys second before first; the pointer is null again once the registered
  // instance is gone.
  EXPECT_EQ(GameAnalytics::gameAnalytics, nullptr);
}

// The temporary gateway is destroyed at the end of its own statement, while the check it asked for
// is still pending.
TEST(GameAnalytics, ACheckCompletingAfterTheGatewayIsGoneIsHarmless) {
  ScriptedAnalyticsSdk sdk;
  { GameAnalytics(sdk).Start(); }
  // The completion now arrives with no gateway left to receive it; the test passes if nothing
  // crashes and no event is sent.
  CompleteOnWorker(sdk, AnalyticsDependencyStatus::Available);
  EXPECT_TRUE(sdk.Events().empty());
}

}  // namespace
}  // namespace tycoon::Analytics
