/*
 * Checks what hiring a mine's manager, insider and optimizer does to its income, the saved keys,
 * the payment, the dialogs and the tutorial triggers. Each test fills the store, builds an
 * EconomyWorld on it, adds mines and then calls Start, so that play begins from the saved values.
 * The world's recorder lists the calls made to the mine's partners in order, and the expectations
 * are mostly comparisons with that list.
 */
#include "economy/Mine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EconomyWorld.h"
#include "engine/Subscriptions.h"

namespace tycoon::testing {
namespace {

// The store outlives the worlds built on it, so a test can start a second world from what the
// first one saved. Each test gets a fresh fixture, so nothing carries over between tests.
class StaffTest : public ::testing::Test {
 protected:
  MemoryKeyValueStore store;
  ManualClock clock;
};

TEST_F(StaffTest, OptimizerAndInsiderMultiplyIncomeAndStep) {
  SaveMoney(store, "1000");
  SaveOpenMine(store, 2, false);
  EconomyWorld world(store, clock);
  Mine& mine = world.AddMine(AuthoredMine(2, "10", "40", 4));  // optimizer 3, insider 2
  world.Start();
  mine.HireOptimizer();
  mine.HireInsider();
  // The income is 10 * 3 * 2 = 60. The step starts equal to the income and takes the same factors,
  // so the upgrade below adds 60 and gives 120.
  EXPECT_EQ(mine.Income(), Whole(60));
  EXPECT_EQ(mine.IncomeUpgradeStep(), Whole(60));
  EXPECT_EQ(store.GetString("IncomeKey2", ""), "60");
  EXPECT_EQ(store.GetString("IncomeUpgradeStepKey2", ""), "60");
  EXPECT_EQ(store.GetInt("IsUpgraded1Key2", 0), 1);
  EXPECT_EQ(store.GetInt("IsUpgraded2Key2", 0), 1);
  mine.UpgradeLevel();
  EXPECT_EQ(mine.Income(), Whole(120));

  // The saved income already holds the factors: nothing is multiplied again after a restart.
  EconomyWorld next(store, clock);
  Mine& again = next.AddMine(AuthoredMine(2, "10", "40", 4));
  next.Start();
  // Applying the factors again on loading would give 120 * 6 = 720 here and 360 for the step.
  EXPECT_EQ(again.Income(), Whole(120));
  EXPECT_EQ(again.IncomeUpgradeStep(), Whole(60));
}

TEST_F(StaffTest, HiresReportPublishAndCloseInOrder) {
  Subscriptions subscriptions;
  SaveOpenMine(store, 1, false);
  EconomyWorld world(store, clock);
  Mine& mine = world.AddMine(AuthoredMine(1, "10", "40", 4), /*withTutorial=*/true);
  world.Start();
  std::vector<std::string> events;
  // These callbacks write into the recorder's own list, which puts published events and partner
  // calls into one sequence; two separate lists could not show which came first.
  subscriptions.Add(mine.IsAutomatedEvent,
                    [&](bool) { world.recorder.calls.push_back("IsAutomatedEvent"); });
  subscriptions.Add(mine.IsUpgraded1Event,
                    [&](bool) { world.recorder.calls.push_back("IsUpgraded1Event"); });
  subscriptions.Add(mine.IsUpgraded2Event,
                    [&](bool) { world.recorder.calls.push_back("IsUpgraded2Event"); });
  subscriptions.Add(mine.IncomeEvent, [&](const BigRational& v, bool) {
    world.recorder.calls.push_back("income " + v.ToString());
  });
  subscriptions.Add(mine.ClickButtonEnableEvent, [&](bool v) {
    world.recorder.calls.push_back(std::string("click ") + (v ? "on" : "off"));
  });
  // Drops what was recorded while the mine was added and started, leaving only the effects of the
  // three hires.
  world.recorder.calls.clear();
  mine.ManagerHired();
  mine.InsiderHired();
  mine.OptimizerHired();
  // Each hire keeps the same order: the log entry, the tutorial trigger, the closing of the
  // dialog, and only then the published events. The income goes from 10 to 20 with the insider's
  // factor 2 and to 60 with the optimizer's factor 3.
  EXPECT_EQ(world.recorder.calls,
            (std::vector<std::string>{
                "LogManagerHired(1)", "OnFirstManagerHired", "CloseManagerDialog",
                "IsAutomatedEvent", "click off",  // then the first automated cycle
                "LogInsiderHired(1)", "OnFirstInsiderHired", "CloseInsiderDialog",
                "IsUpgraded1Event", "income 20",
                "LogOptimizerHired(1)", "OnFirstOprimizerHired", "CloseOptimizerDialog",
                "IsUpgraded2Event", "income 60"}));
}

TEST_F(StaffTest, StaffButtonsPlayTheClickAndOpenTheDialogWithTheOfferAndHiredFlag) {
  // The mine is saved as automated, so the manager's dialog opens with the hired flag while the
  // other two offers are still free.
  SaveOpenMine(store, 5, true);
  EconomyWorld world(store, clock);
  Mine& mine = world.AddMine(AuthoredMine(5, "10", "40", 4));
  world.Start();
  world.recorder.calls.clear();
  mine.Automate();
  mine.Upgrade1();
  mine.Upgrade2();
  EXPECT_EQ(world.recorder.calls,
            (std::vector<std::string>{"PlayClickSound", "OpenManagerDialog(manager,hired,5)",
                                      "PlayClickSound", "OpenInsiderDialog(insider,free,5)",
                                      "PlayClickSound", "OpenOptimizerDialog(optimizer,free,5)"}));
  EXPECT_EQ(mine.ManagerSprite(), "manager.png");
  EXPECT_EQ(mine.OptimizerSprite(), "optimizer.png");
  EXPECT_EQ(mine.InsiderSprite(), "insider.png");
}

TEST_F(StaffTest, PaymentByCurrency) {
  Subscriptions subscriptions;
  struct Case {
    BoostCurrency currency;
    const char* amount;
    bool hired;
    BigRational moneyAfter, goldAfter;
    std::vector<std::string> calls;
  };
  // No MoneyKey is saved, and the deposit then starts with 10; the gold is 5. Paying 4 dollars
  // leaves 6, and paying 5 gold leaves 0, so a price equal to the balance is accepted, while 11
  // and 6 are one too many and change nothing. Advertising takes no payment and passes the hire on
  // to Appoint. The value 7 hires nobody, even at price 0.
  const Case cases[] = {
      {BoostCurrency::Dollars, "4", true, Whole(6), Whole(5), {"LogManagerHired(2)", "CloseManagerDialog"}},
      {BoostCurrency::Dollars, "11", false, Whole(10), Whole(5), {}},
      {BoostCurrency::Gold, "5", true, Whole(10), Whole(0), {"LogManagerHired(2)", "CloseManagerDialog"}},
      {BoostCurrency::Gold, "6", false, Whole(10), Whole(5), {}},
      {BoostCurrency::Advertising, "1", false, Whole(10), Whole(5), {"Appoint.HireManager(2)"}},
      {static_cast<BoostCurrency>(7), "0", false, Whole(10), Whole(5), {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.currency));
    // The rows share one store; without this, the manager hired in the first row would still be
    // saved as hired in the second.
    store.Clear();
    store.SetString("GoldKey", "5");
    SaveOpenMine(store, 2, false);
    EconomyWorld world(store, clock);
    MineData data = AuthoredMine(2, "10", "40", 4);
    data._managerAsset._currency = c.currency;
    data._managerAsset._amount = c.amount;
    Mine& mine = world.AddMine(data);
    world.Start();
    std::vector<std::string> shortages;
    subscriptions.Add(
        world.deposit.NotEnoughResourcesEvent, [&](const BigRational& p, Deposit::Currency k) {
          shortages.push_back(p.ToString() + (k == Deposit::Currency::Gold ? " gold" : " money"));
        });
    world.recorder.calls.clear();
    mine.HireManager();
    EXPECT_EQ(mine.IsAutomated(), c.hired);
    EXPECT_EQ(world.deposit.Money(), c.moneyAfter);
    EXPECT_EQ(world.deposit.Gold(), c.goldAfter);
    EXPECT_EQ(world.recorder.calls, c.calls);
    // A shortage is announced only when a price was held against a balance and was too high.
    // Advertising and the value 7 leave the mine without a manager too, but announce nothing.
    const bool refused = !c.hired && (c.currency == BoostCurrency::Dollars ||
                                      c.currency == BoostCurrency::Gold);
    EXPECT_EQ(shortages.size(), refused ? 1u : 0u);
  }
}

TEST_F(StaffTest, AFreeMoneyOfferStillCountsAsAChangeOfMoney) {
  Subscriptions subscriptions;
  SaveMoney(store, "0");
  SaveOpenMine(store, 2, false);
  EconomyWorld world(store, clock);
  Mine& mine = world.AddMine(AuthoredMine(2, "10", "40", 4));  // offers cost "0"
  world.Start();
  int moneyEvents = 0;
  subscriptions.Add(world.deposit.MoneyEvent, [&](const BigRational&) { ++moneyEvents; });
  // Spoils the stored text behind the deposit's back. Finding "0" there afterwards proves that the
  // free hire wrote the money again although the amount stayed the same.
  store.SetString("MoneyKey", "stale");
  mine.HireInsider();
  EXPECT_EQ(moneyEvents, 1);
  EXPECT_EQ(store.GetString("MoneyKey", ""), "0");
  EXPECT_EQ(mine.Income(), Whole(20));
}

TEST_F(StaffTest, PartnersThatAreNotWiredHaveNoEffect) {
  SaveMoney(store, "100");
  EconomyWorld world(store, clock);
  MineData data = AuthoredMine(1, "10", "40", 1);
  // An advertising offer goes to a coordinator instead of being paid. This mine has none, so the
  // hire must end without saving IsUpgraded2Key1.
  data._optimizerAsset._currency = BoostCurrency::Advertising;
  Mine& mine = world.AddBareMine(data);
  world.Start();
  mine.Open();
  mine.Automate();
  mine.Upgrade2();
  mine.HireOptimizer();  // no coordinator: nothing happens
  mine.HireManager();
  mine.UpgradeLevel();
  world.Advance(2);
  EXPECT_TRUE(mine.IsAutomated());
  EXPECT_FALSE(store.HasKey("IsUpgraded2Key1"));
  // Opening and the upgrade cost 40 each, and the manager is free. At level 2 the income is 10 +
  // 10 = 20 per one-second cycle, paid twice in 2 seconds, which leaves 60.
  EXPECT_EQ(world.deposit.Money(), Whole(100 - 40 - 40 + 20 + 20));
}

TEST_F(StaffTest, OnlyTheTutorialMineReportsTriggers) {
  Subscriptions subscriptions;
  SaveMoney(store, "1000");
  EconomyWorld world(store, clock);
  world.recorder.tutorialStarted = true;
  world.recorder.tutorialLevel = 4;
  Mine& tutorialMine = world.AddMine(AuthoredMine(1, "10", "40", 1), /*withTutorial=*/true);
  Mine& other = world.AddMine(AuthoredMine(2, "10", "40", 1), /*withTutorial=*/true);
  std::vector<std::int32_t> relayed;
  subscriptions.Add(tutorialMine.TutorialLevelChanged,
                    [&](std::int32_t v) { relayed.push_back(v); });
  // The sign is flipped, so a value relayed by the wrong mine would stand out in the shared list.
  subscriptions.Add(other.TutorialLevelChanged, [&](std::int32_t v) { relayed.push_back(-v); });
  world.Start();
  // The state machine re-published its level when the tutorial mine subscribed; the refresh at
  // start came before that and relayed the initial -1.
  EXPECT_EQ(relayed, (std::vector<std::int32_t>{-1, 4}));
  EXPECT_EQ(world.recorder.Count("Tutorial.RefreshEvents"), 1u);
  // The other mine acts first, so a trigger reported by it would appear ahead of the expected
  // ones.
  for (Mine* mine : {&other, &tutorialMine}) {
    mine->Open();
    // The click comes before the manager is hired, because automation switches the click button
    // off.
    mine->OnMiningClick();
    mine->UpgradeLevel();
    mine->HireManager();
    mine->HireInsider();
    mine->HireOptimizer();
  }
  std::vector<std::string> triggers;
  for (const auto& call : world.recorder.calls) {
    // rfind with position 0 only tests the prefix. "On" keeps the triggers and leaves out calls
    // such as OpenManagerDialog or LogManagerHired.
    if (call.rfind("On", 0) == 0) triggers.push_back(call);
  }
  EXPECT_EQ(triggers, (std::vector<std::string>{"OnOpenFirstMine", "OnClickFirstMine",
                                                "OnUpgradeFirstMine", "OnFirstManagerHired",
                                                "OnFirstInsiderHired", "OnFirstOprimizerHired"}));
  // Stands for a later step of the tutorial. The refreshes below must relay 5 once more from the
  // tutorial mine alone; the other mine would add -5.
  world.recorder.levelEvent.Raise(5);
  EXPECT_EQ(relayed.back(), 5);
  relayed.clear();
  tutorialMine.RefreshEvents();
  other.RefreshEvents();
  EXPECT_EQ(relayed, (std::vector<std::int32_t>{5}));
}

}  // namespace
}  // namespace tycoon::testing
