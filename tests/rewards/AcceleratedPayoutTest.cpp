/*
 * Runs a real wallet, accelerator and mine on a hand-driven clock and checks what one second pays
 * inside and outside the multiplier's window. The fixture owns the store and a GameRun borrows it,
 * so replacing the run over the same store plays a restart of the game. Payouts are read as the
 * change in the wallet's money across one tick.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "economy/Deposit.h"
#include "economy/Mine.h"
#include "platform/testing/MemoryKeyValueStore.h"
#include "rewards/IncomeMultiplier.h"
#include "support/TickingClock.h"

namespace tycoon {
namespace {

// The wallet, the accelerator and one automated mine paying 10 a second, as one game run over a
// store that outlives it.
struct GameRun {
  GameRun(KeyValueStore& store, testing::TickingClock& ticker)
      : deposit(store, ticker.clock, ticker.loop.Routines()),
        accelerator(store, ticker.clock, ticker.loop.Routines()),
        mine(Data(), store, ticker.loop.Routines(), deposit, EconomyPartners{&accelerator}) {
    mine.Awake();
    deposit.SetMines({&mine});
    deposit.Start();
    accelerator.Start();
    mine.Start();
  }
  static MineData Data() {
    MineData data;
    data._incomeString = "10";
    data._upgradeCostString = "5";
    data._duration = 1;
    data._saveId = 4;
    return data;
  }
  // The mine is built from the other two, so it must be declared after them.
  Deposit deposit;
  IncomeMultiplier accelerator;
  Mine mine;
};

class AcceleratedPayoutTest : public ::testing::Test {
 protected:
  AcceleratedPayoutTest() {
    // Id 4 must match _saveId in Data(), and both flags must be saved before a run is built.
    store.SetInt(SaveKeys::ForObject(SaveKeys::IsOpenedKey, 4), 1);
    store.SetInt(SaveKeys::ForObject(SaveKeys::IsAutomatedKey, 4), 1);
  }
  void StartAt(const std::string& time) {
    // The old run is destroyed before the clock moves and the new one is built, so two runs never
    // work on the store at once.
    run.reset();
    ticker.StartAt(time);
    run = std::make_unique<GameRun>(store, ticker);
  }
  // What one more second pays.
  std::string PaidInASecond() {
    const BigRational before = run->deposit.Money();
    ticker.Second();
    return (run->deposit.Money() - before).WholePart().str();
  }

  MemoryKeyValueStore store;
  testing::TickingClock ticker;
  std::unique_ptr<GameRun> run;
};

TEST_F(AcceleratedPayoutTest, CyclesPayThreeTimesInsideTheWindowAndNormallyAfterIt) {
  StartAt("2024-03-05 12:00:00Z");
  ticker.GoTo("2024-03-05 12:01:00Z");
  EXPECT_EQ(PaidInASecond(), "10");
  run->accelerator.TurnMultiplyMoney();  // 12:01:00.6: the window ends at 12:06:00
  EXPECT_EQ(PaidInASecond(), "30");
  ticker.RunUntil("2024-03-05 12:05:58Z");
  EXPECT_EQ(PaidInASecond(), "30");
  ticker.RunUntil("2024-03-05 12:06:00Z");
  EXPECT_FALSE(run->accelerator.IsMultiplied());
  EXPECT_EQ(PaidInASecond(), "10");
}

TEST_F(AcceleratedPayoutTest, TheWindowSurvivesARestartAndEndsOnTimeAfterIt) {
  StartAt("2024-03-05 12:00:00Z");
  run->accelerator.TurnMultiplyMoney();
  run->accelerator.TurnMultiplyMoney();  // step 2: until 12:15
  ticker.RunUntil("2024-03-05 12:01:00Z");
  StartAt("2024-03-05 12:10:00Z");
  // Nothing has asked the new run for a multiplier, so the triple pay has to come from the saved
  // window.
  EXPECT_EQ(PaidInASecond(), "30");
  ticker.RunUntil("2024-03-05 12:14:58Z");
  EXPECT_EQ(PaidInASecond(), "30");
  ticker.RunUntil("2024-03-05 12:15:00Z");
  EXPECT_EQ(PaidInASecond(), "10");
  // Closed inside a window and opened after its end: normal pay from the first cycle.
  run->accelerator.TurnMultiplyMoney();
  StartAt("2024-03-05 13:00:00Z");
  EXPECT_EQ(PaidInASecond(), "10");
}

}  // namespace
}  // namespace tycoon
