/*
 * Checks the life of a lock: it loads its saved status at Start, takes its price from the wallet
 * on Unlock, saves the outcome under its own key and publishes price, state and affordability. The
 * tests drive it through an EconomyWorld, whose deposit holds the money and whose recorder notes
 * log and sound calls. Most compare the exact order of events, since subscribers see the wallet's
 * change before the lock's.
 */
#include "economy/Lock.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EconomyWorld.h"
#include "engine/Subscriptions.h"

namespace tycoon::testing {
namespace {

class LockTest : public ::testing::Test {
 protected:
  MemoryKeyValueStore store;
  ManualClock clock;
};

// The handlers write into the caller's vector, not a copy, so it has to live as long as events can
// fire. Sharing one vector keeps the order between the three events.
std::vector<std::string>& Track(Lock& lock, std::vector<std::string>& events,
                                Subscriptions& subscriptions) {
  subscriptions.Add(lock.IsUnlockedEvent,
                    [&](bool v) { events.push_back(v ? "unlocked" : "locked"); });
  subscriptions.Add(lock.UnlockCostEvent,
                    [&](const BigRational& v) { events.push_back("price " + v.ToString()); });
  subscriptions.Add(lock.IsButtonAvailable,
                    [&](bool v) { events.push_back(v ? "affordable" : "unaffordable"); });
  return events;
}

TEST_F(LockTest, StartsLockedAndPublishesAffordabilityThenPriceStateAffordability) {
  Subscriptions subscriptions;
  EconomyWorld world(store, clock);
  Lock& lock = world.AddLock(AuthoredLock(1, "25"));
  std::vector<std::string> events;
  Track(lock, events, subscriptions);
  world.Start();
  // A new game holds 10 money, too little for 25. Affordability comes twice: once on its own, then
  // again at the end of the lock's full state.
  EXPECT_EQ(events, (std::vector<std::string>{"unaffordable", "price 25", "locked",
                                              "unaffordable"}));
  EXPECT_EQ(lock.StatusKey(), "LockLevelStatusKey1");
}

TEST_F(LockTest, APriceEqualToTheBalanceUnlocksAndLeavesZero) {
  Subscriptions subscriptions;
  SaveMoney(store, "25");
  EconomyWorld world(store, clock);
  Lock& lock = world.AddLock(AuthoredLock(2, "25"));
  world.Start();
  std::vector<std::string> events;
  Track(lock, events, subscriptions);
  world.recorder.calls.clear();
  lock.Unlock();
  EXPECT_EQ(world.deposit.Money(), Whole(0));
  // The payment is made first: the balance drops to 0 and affordability is judged again before the
  // lock reports itself open.
  EXPECT_EQ(events, (std::vector<std::string>{"unaffordable", "unlocked"}));
  EXPECT_EQ(world.recorder.calls, (std::vector<std::string>{"LogOpenLock(2)", "PlayOpenSound"}));
  EXPECT_EQ(store.GetInt("LockLevelStatusKey2", 0), 1);

  // A second world on the same store plays the part of a restarted game; only the saved status can
  // make this lock unlocked.
  EconomyWorld next(store, clock);
  Lock& again = next.AddLock(AuthoredLock(2, "25"));
  next.Start();
  EXPECT_TRUE(again.IsUnlocked());
}

TEST_F(LockTest, ARefusedUnlockPublishesAndSavesLocked) {
  Subscriptions subscriptions;
  EconomyWorld world(store, clock);
  Lock& lock = world.AddLock(AuthoredLock(2, "25"));
  // The lock starts out unlocked, and 10 money can't pay 25. The refused Unlock therefore locks it
  // again and overwrites the saved 1, without spending or calling the recorder.
  store.SetInt("LockLevelStatusKey2", 1);
  world.Start();
  std::vector<std::string> events;
  Track(lock, events, subscriptions);
  world.recorder.calls.clear();
  lock.Unlock();
  EXPECT_EQ(events, (std::vector<std::string>{"locked"}));
  EXPECT_EQ(store.GetInt("LockLevelStatusKey2", 1), 0);
  EXPECT_TRUE(world.recorder.calls.empty());
  EXPECT_EQ(world.deposit.Money(), Whole(10));
}

TEST_F(LockTest, EveryPaidUnlockChargesAgain) {
  SaveMoney(store, "100");
  EconomyWorld world(store, clock);
  Lock& lock = world.AddLock(AuthoredLock(2, "30"));
  world.Start();
  lock.Unlock();
  lock.Unlock();
  // Unlock doesn't check whether the lock is already open: 100 - 30 - 30 = 40. A caller that wants
  // one charge has to ask IsUnlocked first.
  EXPECT_EQ(world.deposit.Money(), Whole(40));
}

TEST_F(LockTest, LocksAndMinesWithTheSameSaveIdKeepSeparateKeys) {
  SaveMoney(store, "100");
  EconomyWorld world(store, clock);
  Mine& mine = world.AddMine(AuthoredMine(1, "5", "10", 1));
  Lock& first = world.AddLock(AuthoredLock(1, "10"));
  Lock& second = world.AddLock(AuthoredLock(2, "10"));
  world.Start();
  first.Unlock();
  mine.Open();
  EXPECT_EQ(store.GetInt("LockLevelStatusKey1", 0), 1);
  // No key exists for a lock until something saves its state, and unlocking its neighbour doesn't.
  EXPECT_FALSE(store.HasKey("LockLevelStatusKey2"));
  EXPECT_EQ(store.GetInt("IsOpenedKey1", 0), 1);
  // LockScreen writes the locked state even when there was none in the store, and touches this
  // lock's key only.
  second.LockScreen();
  EXPECT_EQ(store.GetInt("LockLevelStatusKey2", 1), 0);
  EXPECT_EQ(store.GetInt("LockLevelStatusKey1", 0), 1);
}

TEST_F(LockTest, AffordabilityFollowsEveryChangeOfMoney) {
  Subscriptions subscriptions;
  EconomyWorld world(store, clock);
  Lock& lock = world.AddLock(AuthoredLock(2, "25"));
  world.Start();
  std::vector<std::string> events;
  Track(lock, events, subscriptions);
  // 10 + 15 meets the price of 25 exactly, which counts as affordable; one less, 24, does not.
  world.deposit.GetIncomeFromMine(Whole(15));
  world.deposit.TryBuyMoney(Whole(1));
  EXPECT_EQ(events, (std::vector<std::string>{"affordable", "unaffordable"}));
}

}  // namespace
}  // namespace tycoon::testing
