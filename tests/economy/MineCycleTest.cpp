/*
 * Checks one mine from its first opening through hand and automated cycles: when it publishes,
 * when it pays and how much. A press or a manager starts a cycle, the frame loop carries it
 * forward as the world advances, and the payment lands in the deposit. MineEvents notes each event
 * with its frame time, so tests can compare order and timing together. Mines are added before
 * Start, and a saved state must be in the store by then.
 */
#include "economy/Mine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EconomyWorld.h"
#include "engine/Subscriptions.h"

namespace tycoon::testing {
namespace {

// Records every event of one mine as text, with the game time of the frame it came in.
class MineEvents {
 public:
  // The handlers keep a pointer to this object, so it must stay where it was built while the mine
  // can publish. Build it before Start to catch the opening events, or after it to leave them out.
  MineEvents(Mine& mine, const FrameLoop& loop) : _loop(loop) {
    subscriptions.Add(mine.LevelEvent,
                      [this](std::int32_t v) { Add("level " + std::to_string(v)); });
    subscriptions.Add(mine.OpenStatusEvent,
                      [this](bool v) { Add(std::string("open ") + Bool(v)); });
    subscriptions.Add(mine.IncomeEvent, [this](const BigRational& v, bool x) {
      // Looked up at each event, so a test may set skipIncome after construction. Income comes
      // once a second whatever the mine does and would otherwise mix into the countdown.
      if (!skipIncome) Add("income " + v.ToString() + (x ? " x3" : ""));
    });
    subscriptions.Add(mine.UpgradeCostEvent,
                      [this](const BigRational& v) { Add("price " + v.ToString()); });
    subscriptions.Add(mine.ClickButtonEnableEvent,
                      [this](bool v) { Add(std::string("click ") + Bool(v)); });
    subscriptions.Add(mine.SecondWaitEvent,
                      [this](std::int32_t v) { Add("seconds " + std::to_string(v)); });
    subscriptions.Add(mine.ClickProgressEvent,
                      [this](float v) { Add("progress " + std::to_string(v)); });
    subscriptions.Add(mine.IsAutomatedEvent,
                      [this](bool v) { Add(std::string("automated ") + Bool(v)); });
    subscriptions.Add(mine.IsUpgraded1Event,
                      [this](bool v) { Add(std::string("insider ") + Bool(v)); });
    subscriptions.Add(mine.IsUpgraded2Event,
                      [this](bool v) { Add(std::string("optimizer ") + Bool(v)); });
    subscriptions.Add(mine.MineNameEvent, [this](const std::string& v) { Add("name " + v); });
    subscriptions.Add(mine.IsButtonAvailable,
                      [this](bool v) { Add(std::string("affordable ") + Bool(v)); });
    subscriptions.Add(mine.TutorialLevelChanged,
                      [this](std::int32_t v) { Add("tutorial " + std::to_string(v)); });
  }
  // Texts and times grow together: the same index in both belongs to one event.
  std::vector<std::string> texts;
  std::vector<double> times;
  bool skipIncome = false;
  void Clear() {
    texts.clear();
    times.clear();
  }

 private:
  static const char* Bool(bool v) { return v ? "true" : "false"; }
  void Add(std::string text) {
    texts.push_back(std::move(text));
    times.push_back(_loop.Time());
  }
  const FrameLoop& _loop;
  // Declared after the vectors its handlers write to, and so destroyed before them.
  Subscriptions subscriptions;
};

class MineCycleTest : public ::testing::Test {
 protected:
  MemoryKeyValueStore store;
  ManualClock clock;
};

TEST_F(MineCycleTest, FreshMineFormsItsKeysPublishesItsStateAndOpensAtItsPrice) {
  SaveMoney(store, "100");
  EconomyWorld world(store, clock);
  Mine& mine = world.AddMine(AuthoredMine(3, "5", "40", 4));
  MineEvents events(mine, world.loop);
  world.Start();
  // Start: affordability against the wallet, then the refresh, then the first income.
  EXPECT_EQ(events.texts,
            (std::vector<std::string>{"affordable true", "level 1", "open false", "income 5",
                                      "price 40", "automated false", "insider false",
                                      "optimizer false", "name mine_3", "affordable true",
                                      "click true", "income 5"}));
  events.Clear();
  world.recorder.calls.clear();
  mine.Open();
  EXPECT_EQ(world.deposit.Money(), Whole(60));
  EXPECT_EQ(mine.UpgradeCost(), Whole(40));
  EXPECT_EQ(store.GetInt("IsOpenedKey3", 0), 1);
  EXPECT_TRUE(mine.IsOpened());
  // Paying 40 of 100 leaves 60, which still covers the price of 40; that judgement is published
  // before the mine reports itself open. Opening doesn't raise the upgrade price.
  EXPECT_EQ(events.texts, (std::vector<std::string>{"affordable true", "open true"}));
  EXPECT_EQ(world.recorder.calls, (std::vector<std::string>{"LogOpenMine(3)", "PlayOpenSound"}));

  mine.ResetProgress();  // writes every key of the mine
  EXPECT_EQ(store.Size(), 9u + 2u);  // and the wallet's money and time
  for (const char* key : {"IsOpenedKey3", "LevelKey3", "IncomeKey3", "UpgradeCostKey3",
                          "IncomeUpgradeStepKey3", "IsAutomatedKey3", "IsUpgraded1Key3",
                          "IsUpgraded2Key3", "DurationKey3"}) {
    EXPECT_TRUE(store.HasKey(key)) << key;
  }
}

// A new game holds 10 money against a price of 40. A refused opening writes no key at all, unlike
// a refused lock, which saves its locked state.
TEST_F(MineCycleTest, OpeningWithoutEnoughMoneyChangesNothing) {
  EconomyWorld world(store, clock);
  Mine& mine = world.AddMine(AuthoredMine(3, "5", "40", 4));
  world.Start();
  world.recorder.calls.clear();
  mine.Open();
  EXPECT_FALSE(mine.IsOpened());
  EXPECT_FALSE(store.HasKey("IsOpenedKey3"));
  EXPECT_TRUE(world.recorder.calls.empty());
  EXPECT_EQ(world.deposit.Money(), Whole(10));
}

TEST_F(MineCycleTest, HandCycleCountsDownOneSecondApartAndPaysWithTheLastSecond) {
  Subscriptions subscriptions;
  SaveMoney(store, "40");
  EconomyWorld world(store, clock);
  Mine& mine = world.AddMine(AuthoredMine(3, "5", "40", 4));
  world.Start();
  // Opening takes the whole 40, so the payment of 5 is the only change of money that follows.
  mine.Open();
  MineEvents events(mine, world.loop);
  events.skipIncome = true;
  std::vector<std::pair<double, std::string>> money;
  subscriptions.Add(world.deposit.MoneyEvent, [&](const BigRational& m) {
    money.emplace_back(world.loop.Time(), m.ToString());
  });
  const double t0 = world.loop.Time();
  mine.OnMiningClick();
  world.Advance(5);
  // The 5 paid stays below the price of 40: no judgement of it is due.
  EXPECT_EQ(events.texts,
            (std::vector<std::string>{"click false", "progress 4.000000", "seconds 4", "seconds 3",
                                      "seconds 2", "seconds 1", "seconds 0", "click true"}));
  // Times are compared exactly, so frames have to fall on whole seconds. The first three events
  // share the frame of the press, and the last two share the frame of the payment at t0 + 4.
  const std::vector<double> expectedTimes = {t0, t0, t0, t0 + 1, t0 + 2, t0 + 3, t0 + 4, t0 + 4};
  EXPECT_EQ(events.times, expectedTimes);
  ASSERT_EQ(money.size(), 1u);
  EXPECT_EQ(money[0], std::make_pair(t0 + 4, std::string("5")));
  EXPECT_EQ(world.recorder.Count("PlayCoinDropSound"), 1u);
  EXPECT_FALSE(mine.IsMining());
}

TEST_F(MineCycleTest, ZeroSecondCycles) {
  // By hand: paid within the press. Automated: one payment a second.
  SaveMoney(store, "0");
  SaveOpenMine(store, 1, false);
  SaveOpenMine(store, 2, true);
  EconomyWorld world(store, clock);
  Mine& hand = world.AddMine(AuthoredMine(1, "7", "1", 0));
  Mine& automated = world.AddMine(AuthoredMine(2, "100", "1", 0));
  // Subscribed before Start, because the automated mine begins its first cycle there.
  MineEvents autoEvents(automated, world.loop);
  autoEvents.skipIncome = true;
  world.Start();
  hand.OnMiningClick();
  EXPECT_EQ(world.deposit.Money(), Whole(7));
  EXPECT_FALSE(hand.IsMining());
  world.Advance(3);
  // The 7 from the press and three automated payments of 100.
  EXPECT_EQ(world.deposit.Money(), Whole(307));
  // Seconds 0 at the start of each cycle and again at its payment.
  std::vector<std::string> seconds;
  for (const auto& t : autoEvents.texts) {
    if (t.rfind("seconds", 0) == 0) seconds.push_back(t);
  }
  // Four cycles have begun, at seconds 0, 1, 2 and 3, and three have paid, which makes seven.
  EXPECT_EQ(seconds, (std::vector<std::string>(7, "seconds 0")));
}

TEST_F(MineCycleTest, TheAcceleratorCountsAtTheMomentOfPayment) {
  SaveMoney(store, "0");
  SaveOpenMine(store, 3, false);
  EconomyWorld world(store, clock);
  Mine& mine = world.AddMine(AuthoredMine(3, "5", "40", 4));
  world.Start();
  mine.OnMiningClick();
  world.Advance(3);
  // Switched on for the last of the four seconds only, yet the whole payment is tripled: 5 x 3 =
  // 15. The next cycle runs without it and adds 5, giving 20.
  world.accelerator.running = true;
  world.Advance(1);
  EXPECT_EQ(world.deposit.Money(), Whole(15));
  world.accelerator.running = false;
  mine.OnMiningClick();
  world.Advance(4);
  EXPECT_EQ(world.deposit.Money(), Whole(20));
}

TEST_F(MineCycleTest, AMineWithoutAcceleratorPaysPlainIncome) {
  SaveMoney(store, "0");
  SaveOpenMine(store, 3, false);
  EconomyWorld world(store, clock);
  Mine& mine = world.AddBareMine(AuthoredMine(3, "5", "40", 1));
  // Nothing is attached that could triple the income, and the cycle must still reach its payment.
  world.Start();
  mine.OnMiningClick();
  world.Advance(1);
  EXPECT_EQ(world.deposit.Money(), Whole(5));
}

TEST_F(MineCycleTest, IncomeIsPublishedEverySecondOpenOrNot) {
  Subscriptions subscriptions;
  EconomyWorld world(store, clock);
  Mine& mine = world.AddMine(AuthoredMine(3, "5", "40", 4));
  world.Start();
  std::vector<std::string> incomes;
  // Subscribed after Start, so the income published there isn't counted and three seconds give
  // three entries.
  subscriptions.Add(mine.IncomeEvent, [&](const BigRational& v, bool x) {
    incomes.push_back(v.ToString() + (x ? " x3" : ""));
  });
  world.Advance(2);
  world.accelerator.running = true;
  world.Advance(1);
  // The published number stays the plain income; the flag alone says that it is tripled.
  EXPECT_EQ(incomes, (std::vector<std::string>{"5", "5", "5 x3"}));
  // The mine is closed: it goes on publishing its income of 5 but contributes nothing per second.
  EXPECT_EQ(mine.GetIncomePerSecond(), Whole(0));
}

TEST_F(MineCycleTest, IncomePerSecondIsExact) {
  struct Case {
    const char* income;
    std::int32_t duration;
    BigRational perSecond;
  };
  // The quotient is an exact fraction, so 7 over 3 seconds stays 7/3. A duration of 0 counts as
  // one second and not as a division by zero, in line with its one automated payment a second.
  const Case cases[] = {{"10", 4, Ratio(5, 2)}, {"10", 1, Whole(10)}, {"10", 0, Whole(10)},
                        {"7", 3, Ratio(7, 3)}};
  for (const Case& c : cases) {
    // Without this, values saved for mine 3 by an earlier case could stand in for the authored
    // ones of the next.
    store.Clear();
    SaveOpenMine(store, 3, false);
    EconomyWorld world(store, clock);
    Mine& mine = world.AddMine(AuthoredMine(3, c.income, "40", c.duration));
    world.Start();
    EXPECT_EQ(mine.GetIncomePerSecond(), c.perSecond) << c.income << "/" << c.duration;
  }
}

TEST_F(MineCycleTest, ARestartedAutomatedMineResumesWithoutAPress) {
  SaveMoney(store, "0");
  SaveOpenMine(store, 3, true);
  EconomyWorld world(store, clock);
  Mine& mine = world.AddMine(AuthoredMine(3, "5", "40", 2));
  MineEvents events(mine, world.loop);
  world.Start();
  EXPECT_TRUE(mine.IsMining());
  // The automated cycle takes the button away before anything else is published, so a subscriber
  // never sees it enabled first.
  EXPECT_EQ(events.texts.front(), "click false");
  world.Advance(6);
  // Three cycles of two seconds pay 5 each. They make no coin sound, whereas a cycle started by
  // hand plays it once.
  EXPECT_EQ(world.deposit.Money(), Whole(15));
  EXPECT_EQ(world.recorder.Count("PlayCoinDropSound"), 0u);
}

TEST_F(MineCycleTest, ManagerHiredDuringAHandCycleTakesOverWithoutASecondCycle) {
  Subscriptions subscriptions;
  SaveMoney(store, "0");
  SaveOpenMine(store, 3, false);
  EconomyWorld world(store, clock);
  Mine& mine = world.AddMine(AuthoredMine(3, "5", "40", 4));
  world.Start();
  mine.OnMiningClick();
  // Half of the hand cycle has passed when the manager comes. A cycle started by the hiring would
  // pay at second 6, beside the hand cycle's payment at second 4.
  world.Advance(2);
  std::vector<bool> clicks;
  subscriptions.Add(mine.ClickButtonEnableEvent, [&](bool v) { clicks.push_back(v); });
  mine.HireManager();  // the offer costs "0"
  EXPECT_EQ(clicks, (std::vector<bool>{false}));
  world.Advance(2);
  EXPECT_EQ(world.deposit.Money(), Whole(5));  // the hand cycle paid at its own time
  world.Advance(8);
  EXPECT_EQ(world.deposit.Money(), Whole(15));  // then one cycle after another, never two
  // The one event is the button going off at the hiring. The hand cycle's end would normally free
  // it, but the mine is automated by then and it stays off.
  EXPECT_EQ(clicks, (std::vector<bool>{false}));
  EXPECT_TRUE(mine.IsAutomated());
}

TEST_F(MineCycleTest, ManagerHiredOnAnIdleMineStartsACycleAtOnce) {
  SaveMoney(store, "0");
  SaveOpenMine(store, 3, false);
  EconomyWorld world(store, clock);
  Mine& mine = world.AddMine(AuthoredMine(3, "5", "40", 4));
  world.Start();
  mine.ManagerHired();
  EXPECT_TRUE(mine.IsMining());
  // The first cycle starts with the hiring itself, so eight seconds hold two full cycles of four
  // and two payments of 5.
  world.Advance(8);
  EXPECT_EQ(world.deposit.Money(), Whole(10));
}

}  // namespace
}  // namespace tycoon::testing
