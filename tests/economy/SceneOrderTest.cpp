/*
 * Plays one saved game under several start orders and checks that the published values and the
 * store end up the same, then checks how a mine starts from damaged saved values. PublishedState
 * subscribes to the events of the deposit, the mines and the locks, keeps the last text of each
 * under a name, and merges these with the store into one map. It has to be subscribed before the
 * world starts, or values published during the start would be missed.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "EconomyWorld.h"
#include "engine/Subscriptions.h"
#include "platform/testing/CapturingLog.h"

namespace tycoon::testing {
namespace {

// What the views would show: the last value of every event of every object, and the store.
class PublishedState {
 public:
  void Watch(Deposit& deposit) {
    Text(deposit.MoneyEvent, "money");
    Text(deposit.GoldEvent, "gold");
    Text(deposit.InvestorsEvent, "investors");
    Text(deposit.IncomePerSecond, "income per second");
    Text(deposit.IncomeAfterInvestorsPerSecond, "after purchase");
    Text(deposit.OfflineIncomeEvent, "offline");
    // The event carries two numbers; they share one entry, so a change in either one makes the
    // snapshots differ.
    subscriptions.Add(deposit.MoneyInvestorsPurchase,
                      [this](const BigRational& m, const BigRational& n) {
                        _last["preview"] = m.ToString() + "/" + n.ToString();
                      });
  }
  void Watch(Mine& mine) {
    // The save id is part of each name, so mines that publish the same events do not overwrite one
    // another in the map.
    const std::string id = "mine " + std::to_string(mine.SaveId()) + " ";
    Int(mine.LevelEvent, id + "level");
    Bool(mine.OpenStatusEvent, id + "open");
    // id is captured by value because the callback runs long after this call has returned.
    subscriptions.Add(mine.IncomeEvent, [this, id](const BigRational& v, bool x) {
      _last[id + "income"] = v.ToString() + (x ? " x3" : "");
    });
    Text(mine.UpgradeCostEvent, id + "price");
    Bool(mine.ClickButtonEnableEvent, id + "click");
    Int(mine.SecondWaitEvent, id + "seconds");
    Bool(mine.IsAutomatedEvent, id + "automated");
    Bool(mine.IsButtonAvailable, id + "affordable");
  }
  void Watch(Lock& lock) {
    const std::string id = "lock " + std::to_string(lock.SaveId()) + " ";
    Bool(lock.IsUnlockedEvent, id + "unlocked");
    Text(lock.UnlockCostEvent, id + "price");
    Bool(lock.IsButtonAvailable, id + "affordable");
  }
  // Starts from a copy of the published values and adds the stored ones under the prefix "store ",
  // which keeps a key such as LevelKey1 apart from the published names.
  std::map<std::string, std::string> Snapshot(const MemoryKeyValueStore& store,
                                              const EconomyWorld& world) const {
    auto all = _last;
    for (const auto& mine : world.mines) {
      for (const char* key : {"IsOpenedKey", "LevelKey", "IsAutomatedKey", "DurationKey"}) {
        const std::string k = key + std::to_string(mine->SaveId());
        // The fallback -7 here and "-" for texts mark a key that is not in the store, so a key
        // saved in one run and absent in another shows as a difference.
        all["store " + k] = std::to_string(store.GetInt(k, -7));
      }
      for (const char* key : {"IncomeKey", "UpgradeCostKey", "IncomeUpgradeStepKey"}) {
        const std::string k = key + std::to_string(mine->SaveId());
        all["store " + k] = store.GetString(k, "-");
      }
    }
    all["store MoneyKey"] = store.GetString("MoneyKey", "-");
    return all;
  }

 private:
  void Text(Event<const BigRational&>& e, std::string name) {
    subscriptions.Add(e, [this, name](const BigRational& v) { _last[name] = v.ToString(); });
  }
  void Int(Event<std::int32_t>& e, std::string name) {
    subscriptions.Add(e, [this, name](std::int32_t v) { _last[name] = std::to_string(v); });
  }
  void Bool(Event<bool>& e, std::string name) {
    subscriptions.Add(e, [this, name](bool v) { _last[name] = v ? "yes" : "no"; });
  }
  std::map<std::string, std::string> _last;
  // Members are destroyed in reverse order, so the subscriptions go before the map that their
  // callbacks write to.
  Subscriptions subscriptions;
};

// Builds the same save and plays the same steps on each call; the seed handed to Start is the only
// thing that differs, and nullopt gives the reference run.
std::map<std::string, std::string> PlayFromSave(std::optional<std::uint32_t> seed) {
  MemoryKeyValueStore store;
  ManualClock clock;
  // A game left an hour ago: money, investors, two automated mines (one the last of the list),
  // an open hand mine, a closed one, one lock bought.
  store.SetString("MoneyKey", "123456");
  store.SetString("InvestorsKey", "50");
  // The time is saved before the clock moves on, so the world starts one hour after the saved
  // moment.
  DateUtils::SetDateTime(store, "TimeKey", clock.UtcNow());
  clock.Advance(std::chrono::hours(1));
  SaveOpenMine(store, 1, true);
  store.SetInt("LevelKey1", 7);
  store.SetString("IncomeKey1", "40");
  SaveOpenMine(store, 2, false);
  SaveOpenMine(store, 4, true);
  store.SetInt("DurationKey4", 0);
  store.SetInt("LockLevelStatusKey1", 1);

  EconomyWorld world(store, clock);
  // Declared after the world, so it is destroyed first, while the events it subscribed to still
  // exist.
  PublishedState state;
  state.Watch(world.deposit);
  world.AddMine(AuthoredMine(1, "5", "40", 3));
  world.AddMine(AuthoredMine(2, "20", "400", 5));
  world.AddMine(AuthoredMine(3, "100", "200000", 10));
  world.AddMine(AuthoredMine(4, "9", "1000", 2));
  world.AddLock(AuthoredLock(1, "1000"));
  world.AddLock(AuthoredLock(2, "200000"));
  for (auto& mine : world.mines) state.Watch(*mine);
  for (auto& lock : world.locks) state.Watch(*lock);
  world.Start(seed);
  // The three advances add up to 0.25 + 7 + 3.25 = 10.5 seconds of play.
  world.Advance(0.25);
  world.mine(1).OnMiningClick();
  world.Advance(7);
  world.lock(1).Unlock();
  // End half a second after the last payment: within one frame the half-second figures may
  // come before or after a payment, depending on which routine started first.
  world.Advance(3.25);
  return state.Snapshot(store, world);
}

TEST(SceneOrder, AnyStartOrderGivesTheSamePublishedState) {
  const auto reference = PlayFromSave(std::nullopt);
  // at() throws for an absent name, so these two lines also prove that a lock and the offline
  // income published something; runs that published nothing would otherwise still match.
  EXPECT_EQ(reference.at("lock 2 unlocked"), "no");
  EXPECT_NE(reference.at("offline"), "");
  // Fixed seeds make a failure repeatable, and the trace names the seed.
  for (std::uint32_t seed : {1u, 2u, 3u, 7u, 42u, 1234u, 99999u}) {
    SCOPED_TRACE(seed);
    const auto state = PlayFromSave(seed);
    for (const auto& [key, value] : reference) {
      // Comparing entry by entry names the key that differs; the size check after the loop catches
      // names that only the seeded run has.
      EXPECT_EQ(state.count(key) ? state.at(key) : "(none)", value) << key;
    }
    EXPECT_EQ(state.size(), reference.size());
  }
}

TEST(SavedMineState, GarbageTextsAreTreatedAsMissingWithOneWarningNamingTheKey) {
  struct Case {
    const char* key;
    const char* text;
    BigRational income, price, step;
  };
  // Missing texts mean the authored income 5 and price 40, and a step equal to the income.
  const Case cases[] = {
      {"IncomeKey3", "12.5", Whole(5), Whole(30), Whole(5)},
      {"UpgradeCostKey3", "1e9", Whole(60), Whole(40), Whole(60)},
      {"IncomeUpgradeStepKey3", "--2", Whole(60), Whole(30), Whole(60)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    MemoryKeyValueStore store;
    ManualClock clock;
    // Two good texts are saved first, then the garbage replaces one of them or adds the step.
    // Without a usable step the step follows the income: 60 when the income text is good, 5 when
    // that is the garbage one.
    store.SetString("IncomeKey3", "60");
    store.SetString("UpgradeCostKey3", "30");
    store.SetString(c.key, c.text);
    // In place before the world is built, so a warning from any point of loading is captured.
    CapturingLog log;
    EconomyWorld world(store, clock);
    Mine& mine = world.AddMine(AuthoredMine(3, "5", "40", 4));
    world.Start();
    EXPECT_EQ(mine.Income(), c.income);
    EXPECT_EQ(mine.UpgradeCost(), c.price);
    EXPECT_EQ(mine.IncomeUpgradeStep(), c.step);
    const auto warnings = log.Texts(LogLevel::Warning);
    // The first two rows save no step at all, and that adds no second warning: an absent text is
    // not reported, only an unreadable one.
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find(c.key), std::string::npos) << warnings[0];
  }
}

TEST(SavedMineState, AFirstMineWithANegativeSavedLevelStartsAgainAtLevelOne) {
  MemoryKeyValueStore store;
  ManualClock clock;
  SaveMoney(store, "100");
  SaveOpenMine(store, 3, false);
  store.SetInt("LevelKey3", -5);
  EconomyWorld world(store, clock);
  MineData data = AuthoredMine(3, "5", "40", 4);
  data._isFirstMine = true;
  Mine& mine = world.AddMine(data);
  world.Start();
  // Reaching level 2 with one upgrade shows that counting began at 1 and not at the saved -5.
  mine.UpgradeLevel();
  EXPECT_EQ(mine.UpgradeCost(), Whole(5));
  EXPECT_EQ(mine.Level(), 2);
}

TEST(SavedMineState, ANegativeSavedCycleTimeIsTreatedAsMissing) {
  MemoryKeyValueStore store;
  ManualClock clock;
  SaveMoney(store, "0");
  SaveOpenMine(store, 3, true);
  store.SetInt("DurationKey3", -2);
  CapturingLog log;
  EconomyWorld world(store, clock);
  Mine& mine = world.AddMine(AuthoredMine(3, "5", "40", 4));
  world.Start();
  EXPECT_EQ(mine.Duration(), 4);
  EXPECT_EQ(log.Count("DurationKey3"), 1u);
  // With the authored cycle of 4 seconds, 8 seconds hold two payments of 5, which take the money
  // from 0 to 10.
  world.Advance(8);
  EXPECT_EQ(world.deposit.Money(), Whole(10));
}

}  // namespace
}  // namespace tycoon::testing
