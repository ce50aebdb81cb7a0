#include "ui/model/TutorialStateMachine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "analytics/GameAnalytics.h"
#include "economy/Deposit.h"
#include "economy/EconomyWorld.h"
#include "engine/FrameLoop.h"
#include "platform/testing/CapturingLog.h"
#include "platform/testing/ManualClock.h"
#include "platform/testing/MemoryKeyValueStore.h"
#include "platform/testing/ScriptedAnalyticsSdk.h"

namespace tycoon {
namespace {

using testing::Last;
using testing::Ratio;
using testing::Whole;

BigRational Amount(const char* digits) { return BigRational::Parse(digits); }

// A tutorial over a wallet, with a level saved before the start if the case wants one.
class TutorialFixture : public ::testing::Test {
 protected:
  void StartAt(std::int32_t savedLevel) {
    _store.SetInt("TutorialLevelKey", savedLevel);
    _tutorial.Start();
  }
  // What the wallet publishes when its money changes.
  void MoneyChangedTo(const BigRational& money) { _deposit.MoneyEvent.Raise(money); }

  MemoryKeyValueStore _store;
  ManualClock _clock;
  FrameLoop _loop;
  Deposit _deposit{_store, _clock, _loop.Routines()};
  TutorialStateMachine _tutorial{_store, _deposit};
};

struct Trigger {
  const char* name;
  std::function<void(TutorialStateMachine&, const std::function<void(const BigRational&)>&)> fire;
  std::vector<std::int32_t> actsAt;  // the levels it advances; every other level ignores it
};

// Every trigger at every level from below the range to above it: it advances exactly the levels
// it belongs to, by one, and leaves every other level (and the store) alone.
TEST_F(TutorialFixture, EachTriggerAdvancesOnlyItsOwnLevelByOne) {
  using T = TutorialStateMachine;
  const std::vector<Trigger> triggers = {
      {"OnOpenFirstMine", [](T& t, auto&) { t.OnOpenFirstMine(); }, {1}},
      {"OnClickFirstMine", [](T& t, auto&) { t.OnClickFirstMine(); }, {2}},
      {"OnUpgradeFirstMine", [](T& t, auto&) { t.OnUpgradeFirstMine(); }, {3}},
      {"OnFirstManagerHired", [](T& t, auto&) { t.OnFirstManagerHired(); }, {4}},
      {"OnFirstInsiderHired", [](T& t, auto&) { t.OnFirstInsiderHired(); }, {5}},
      {"OnFirstOprimizerHired", [](T& t, auto&) { t.OnFirstOprimizerHired(); }, {6}},
      {"OnInvestorsAttracted", [](T& t, auto&) { t.OnInvestorsAttracted(); }, {8}},
      {"OnNftTabClick", [](T& t, auto&) { t.OnNftTabClick(); }, {10}},
      // The thresholds are inclusive and exact.
      {"money 25000000", [](T&, auto& money) { money(Amount("25000000")); }, {7}},
      {"money 24999999.99", [](T&, auto& money) { money(Amount("25000000") - Ratio(1, 100)); }, {}},
      // Far above the level-7 threshold, still short of the level-9 one.
      {"money 333e18 - 1/100",
       [](T&, auto& money) { money(Amount("333000000000000000000") - Ratio(1, 100)); }, {7}},
      {"money 333e18", [](T&, auto& money) { money(Amount("333000000000000000000")); }, {7, 9}},
      {"money 10^30", [](T&, auto& money) { money(Amount("1000000000000000000000000000000")); }, {7, 9}},
  };
  for (const Trigger& trigger : triggers) {
    for (std::int32_t level = -2; level <= 12; ++level) {
      SCOPED_TRACE(std::string(trigger.name) + " at level " + std::to_string(level));
      MemoryKeyValueStore store;
      ManualClock clock;
      FrameLoop loop;
      Deposit deposit(store, clock, loop.Routines());
      TutorialStateMachine tutorial(store, deposit);
      if (level != -1) store.SetInt("TutorialLevelKey", level);
      tutorial.Start();
      const std::int32_t start = level == -1 ? 1 : level;
      Last<std::int32_t> published;
      auto handle = tutorial.TutorialLevelChanged.Subscribe(std::ref(published));

      trigger.fire(tutorial, [&](const BigRational& money) { deposit.MoneyEvent.Raise(money); });

      const bool acts = std::find(trigger.actsAt.begin(), trigger.actsAt.end(), start) !=
                        trigger.actsAt.end();
      EXPECT_EQ(tutorial.TutorialLevel(), acts ? start + 1 : start);
      EXPECT_EQ(published.all, acts ? std::vector<std::int32_t>{start + 1} : std::vector<std::int32_t>{});
      EXPECT_EQ(store.GetInt("TutorialLevelKey", -1), acts ? start + 1 : (level == -1 ? -1 : level));
      tutorial.TutorialLevelChanged.Unsubscribe(handle);
    }
  }
}

// The ten levels in order, each ended by its own action, from a new game to the finished state.
TEST_F(TutorialFixture, TenStepsLeadFromANewGameToTheFinishedState) {
  Last<std::int32_t> published;
  auto handle = _tutorial.TutorialLevelChanged.Subscribe(std::ref(published));
  _tutorial.Start();
  _tutorial.OnOpenFirstMine();
  _tutorial.OnClickFirstMine();
  _tutorial.OnUpgradeFirstMine();
  _tutorial.OnFirstManagerHired();
  _tutorial.OnFirstInsiderHired();
  _tutorial.OnFirstOprimizerHired();
  MoneyChangedTo(Amount("25000000"));
  _tutorial.OnInvestorsAttracted();
  MoneyChangedTo(Amount("333000000000000000000"));
  _tutorial.OnNftTabClick();
  EXPECT_EQ(published.all, (std::vector<std::int32_t>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}));

  // Finished: nothing moves it any more.
  _tutorial.OnOpenFirstMine();
  _tutorial.OnNftTabClick();
  MoneyChangedTo(Amount("333000000000000000000"));
  EXPECT_EQ(_tutorial.TutorialLevel(), 11);
  EXPECT_EQ(_store.GetInt("TutorialLevelKey", -1), 11);
  _tutorial.TutorialLevelChanged.Unsubscribe(handle);
}

// Level 7 is reached while the balance is already high: it waits for the next money change.
TEST_F(TutorialFixture, AHighBalanceAtTheOptimizerHireCountsFromTheNextMoneyChange) {
  StartAt(6);
  MoneyChangedTo(Amount("30000000"));
  _tutorial.OnFirstOprimizerHired();
  EXPECT_EQ(_tutorial.TutorialLevel(), 7);
  MoneyChangedTo(Amount("30000001"));
  EXPECT_EQ(_tutorial.TutorialLevel(), 8);
}

TEST(TutorialStart, TheSavedLevelIsTakenAsItIsAndOnlyTheDefaultMeansNone) {
  struct Case {
    const char* name;
    bool saved;
    std::int32_t stored;
    std::int32_t level;
  };
  const Case cases[] = {
      {"nothing saved", false, 0, 1},
      {"the default saved", true, -1, 1},
      {"level 4", true, 4, 4},
      {"finished", true, 11, 11},
      {"zero is a level", true, 0, 0},
      {"below the range", true, -7, -7},
      {"above the range", true, 42, 42},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MemoryKeyValueStore store;
    ManualClock clock;
    FrameLoop loop;
    Deposit deposit(store, clock, loop.Routines());
    if (c.saved) store.SetInt("TutorialLevelKey", c.stored);
    TutorialStateMachine tutorial(store, deposit);
    EXPECT_EQ(tutorial.TutorialLevel(), 1) << "1 until the start has loaded the level";
    tutorial.Start();
    EXPECT_EQ(tutorial.TutorialLevel(), c.level);
    EXPECT_EQ(store.HasKey("TutorialLevelKey"), c.saved) << "the start writes nothing";
  }
}

TEST_F(TutorialFixture, RefreshPublishesTheLevelOnlyOnceStarted) {
  Last<std::int32_t> published;
  auto handle = _tutorial.TutorialLevelChanged.Subscribe(std::ref(published));
  _tutorial.RefreshEvents();
  EXPECT_EQ(published.count, 0);

  StartAt(5);
  EXPECT_EQ(published.all, std::vector<std::int32_t>{5}) << "the start publishes to those present";
  _tutorial.RefreshEvents();
  _tutorial.RefreshEvents();
  EXPECT_EQ(published.all, (std::vector<std::int32_t>{5, 5, 5}));
  _tutorial.TutorialLevelChanged.Unsubscribe(handle);
}

TEST_F(TutorialFixture, TheFirstIncreaseOfANewGameStoresTwo) {
  _tutorial.Start();
  EXPECT_FALSE(_store.HasKey("TutorialLevelKey"));
  _tutorial.OnOpenFirstMine();
  EXPECT_EQ(_store.GetInt("TutorialLevelKey", -1), 2);
}

// The wallet's own money changes reach the tutorial once it has started.
TEST_F(TutorialFixture, FollowsTheWalletsMoney) {
  testing::SaveMoney(_store, "24999990");
  StartAt(7);
  _deposit.Start();  // publishes the saved balance, still short
  EXPECT_EQ(_tutorial.TutorialLevel(), 7);
  _deposit.GetIncomeFromMine(Whole(10));
  EXPECT_EQ(_deposit.Money(), Amount("25000000"));
  EXPECT_EQ(_tutorial.TutorialLevel(), 8);
}

// The six triggers of the tutorial mine log at every level; the other triggers log nothing
// themselves. An increase reports the level being left, logs the new one, stores it, and only then
// publishes it.
TEST_F(TutorialFixture, LogLinesAnalyticsAndTheOrderOfAnIncrease) {
  ScriptedAnalyticsSdk sdk;
  Analytics::GameAnalytics analytics(sdk);
  analytics.Start();
  std::thread([&] { sdk.CompleteChecks(AnalyticsDependencyStatus::Available); }).join();
  ASSERT_TRUE(analytics.CanUseAnalytics());
  StartAt(3);

  CapturingLog log;
  std::vector<std::string> seenAtPublish;
  auto handle = _tutorial.TutorialLevelChanged.Subscribe([&](std::int32_t level) {
    seenAtPublish.push_back(std::to_string(level) + " stored " +
                            std::to_string(_store.GetInt("TutorialLevelKey", -1)) + ", " +
                            std::to_string(sdk.Events().size()) + " reported");
  });
  _tutorial.OnOpenFirstMine();  // wrong level: its line only
  _tutorial.OnUpgradeFirstMine();
  _tutorial.OnInvestorsAttracted();
  _tutorial.OnNftTabClick();
  EXPECT_EQ(log.Texts(LogLevel::Info), (std::vector<std::string>{
                                           "[TutorialStateMachine] OnOpenFirstMine()",
                                           "[TutorialStateMachine] OnUpgradeFirstMine()",
                                           "[TutorialStateMachine] InreaseTutorialLevel() 4",
                                       }));
  EXPECT_EQ(seenAtPublish, std::vector<std::string>{"4 stored 4, 1 reported"});
  const auto events = sdk.Events();
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].name, "tutorial_complete");
  ASSERT_EQ(events[0].parameters.size(), 1u);
  EXPECT_EQ(events[0].parameters[0], (AnalyticsParameter{"item_id", std::int64_t{3}}))
      << "the level being left";
  _tutorial.TutorialLevelChanged.Unsubscribe(handle);
}

}  // namespace
}  // namespace tycoon
