/*
 * Checks how the DialogController links mines, hire dialogs and buy buttons. Asking a mine for
 * staff publishes a dialog event and makes that mine the current one; a buy click is then passed
 * to the current mine, and a close event follows only when the hire succeeds. The fixture writes
 * controller events and the partners' calls into one list, so their order can be compared
 * directly. The tests without the fixture cover a controller with no current mine and the dialog
 * that names a screen.
 */
#include "ui/model/DialogController.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "economy/EconomyWorld.h"
#include "engine/Subscriptions.h"
#include "platform/testing/CapturingLog.h"

namespace tycoon::testing {
namespace {

// Two open mines whose staff buttons go through a real controller; the ad coordinator and the
// rest are the world's recorder. Every event of the controller is written down as it comes.
class DialogRouting : public ::testing::Test {
 protected:
  DialogRouting() {
    // The world member already exists when this body runs, so the saves are placed ahead of
    // AddMine and Start.
    SaveMoney(store, "1000");
    SaveOpenMine(store, 2, false);
    SaveOpenMine(store, 3, false);
    MineData second = AuthoredMine(2, "10", "40", 4);
    second._managerAsset._name = "Ada";
    MineData third = AuthoredMine(3, "10", "40", 4);
    third._managerAsset._name = "Bo";
    third._optimizerAsset._name = "Cy";
    third._insiderAsset._name = "Di";
    // Only the dialog controller is replaced by the real one. The other partners stay the world's
    // recorder, which is why click sounds and hire logs still appear in the list.
    EconomyPartners partners = world.Partners();
    partners.dialogController = &dialogs;
    world.AddMine(std::move(second)).SetPartners(partners);
    world.AddMine(std::move(third)).SetPartners(partners);
    world.Start();

    // The three dialog handlers note the name on the offer and whether it is already hired, for
    // example "manager dialog Bo free" before the purchase and "manager dialog Bo hired" after it.
    subscriptions.Add(dialogs.ManagerDialogEvent, [this](const ManagerAsset& offer, bool hired) {
      Note("manager dialog " + offer._name + (hired ? " hired" : " free"));
    });
    subscriptions.Add(dialogs.OptimizerDialogEvent, [this](const OptimizerAsset& offer, bool hired) {
      Note("optimizer dialog " + offer._name + (hired ? " hired" : " free"));
    });
    subscriptions.Add(dialogs.InsiderDialogEvent, [this](const InsiderAsset& offer, bool hired) {
      Note("insider dialog " + offer._name + (hired ? " hired" : " free"));
    });
    subscriptions.Add(dialogs.CloseManagerDialogEvent, [this] { Note("close manager"); });
    subscriptions.Add(dialogs.CloseOptimizerDialogEvent, [this] { Note("close optimizer"); });
    subscriptions.Add(dialogs.CloseInsiderDialogEvent, [this] { Note("close insider"); });
    // Drops whatever was recorded while the world was set up, so each test starts with an empty
    // list.
    world.recorder.calls.clear();
  }
  void Note(std::string what) { world.recorder.calls.push_back(std::move(what)); }
  std::vector<std::string>& Calls() { return world.recorder.calls; }

  MemoryKeyValueStore store;
  ManualClock clock;
  EconomyWorld world{store, clock};
  DialogController dialogs;
  // Members are destroyed in reverse order, so this one goes before the controller it listens to
  // and before the recorder its handlers write to.
  Subscriptions subscriptions;
};

TEST_F(DialogRouting, ABuyPressHiresForTheMineWhoseDialogWasOpenedLast) {
  Mine& a = world.mine(0);
  Mine& b = world.mine(1);
  a.Automate();
  b.Automate();
  // Both dialogs were asked for, and the later request wins. The buy click below names no mine, so
  // this pointer alone decides who gets the manager.
  EXPECT_EQ(dialogs.CurrentMine(), &b);
  dialogs.HireManagerClick();
  EXPECT_FALSE(a.IsAutomated());
  EXPECT_TRUE(b.IsAutomated());
  // The dialog asked again for the hired mine says so.
  b.Automate();
  // The hire is logged with 3, the number of the second mine, and comes before the close event.
  // The last dialog finds the manager already hired, so it is shown without another hire or close.
  EXPECT_EQ(Calls(), (std::vector<std::string>{
                         "PlayClickSound", "manager dialog Ada free",
                         "PlayClickSound", "manager dialog Bo free",
                         "LogManagerHired(3)", "close manager",
                         "PlayClickSound", "manager dialog Bo hired"}));
}

TEST_F(DialogRouting, EachBuyButtonReachesItsOwnHireAndOnlyASuccessCloses) {
  struct Case {
    const char* name;
    // Pointers to members let one loop drive all three kinds of staff: the mine's method opens the
    // dialog and the controller's method presses its buy button.
    void (Mine::*open)();
    void (DialogController::*buy)();
    std::vector<std::string> paid;
  };
  const std::vector<Case> cases = {
      {"manager", &Mine::Automate, &DialogController::HireManagerClick,
       {"manager dialog Bo free", "LogManagerHired(3)", "close manager"}},
      {"optimizer", &Mine::Upgrade2, &DialogController::HireOptimizerClick,
       {"optimizer dialog Cy free", "LogOptimizerHired(3)", "close optimizer"}},
      {"insider", &Mine::Upgrade1, &DialogController::HireInsiderClick,
       {"insider dialog Di free", "LogInsiderHired(3)", "close insider"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The cases hire for the same mine one after another, so the calls of the previous kind have
    // to be dropped first.
    Calls().clear();
    (world.mine(1).*c.open)();
    (dialogs.*c.buy)();
    // Removes the click sounds, which do not matter here, and keeps the order of the remaining
    // calls.
    std::erase(Calls(), "PlayClickSound");
    EXPECT_EQ(Calls(), c.paid);
  }

  // Nothing left to pay with: the wallet reports the shortage and no dialog is closed.
  MineData costly = AuthoredMine(4, "10", "40", 4);
  // Each of the three offers costs 1000000, while the fixture saved only 1000, so none of the
  // purchases below can succeed.
  costly._managerAsset._amount = "1000000";
  costly._optimizerAsset._amount = "1000000";
  costly._insiderAsset._amount = "1000000";
  SaveOpenMine(store, 4, false);
  EconomyWorld poorer(store, clock);
  EconomyPartners partners = poorer.Partners();
  // The second world shares the fixture's controller, so its dialog events still reach the
  // fixture's list, while calls to its other partners go to its own recorder.
  partners.dialogController = &dialogs;
  Mine& mine = poorer.AddMine(std::move(costly));
  mine.SetPartners(partners);
  poorer.Start();
  Calls().clear();
  for (const Case& c : cases) {
    (mine.*c.open)();
    (dialogs.*c.buy)();
  }
  EXPECT_FALSE(mine.IsAutomated());
  // Searching backwards from position 0 can match only at the very start, so this tests whether
  // the text begins with "close"; npos means it does not.
  for (const auto& call : Calls()) EXPECT_EQ(call.rfind("close", 0), std::string::npos) << call;
}

// A video-paid offer goes to the ad coordinator; the dialog closes only when the reward arrives.
TEST_F(DialogRouting, AVideoPaidHireClosesOnlyWhenTheRewardArrives) {
  Mine& mine = world.mine(1);
  mine.Automate();
  Calls().clear();
  // The same mine, its offer now paid by video.
  MineData byVideo = AuthoredMine(5, "10", "40", 4);
  // With this currency the buy click does not hire at once: it ends in the coordinator call
  // "Appoint.HireManager(5)", found in the recorder of the other world.
  byVideo._managerAsset._currency = BoostCurrency::Advertising;
  SaveOpenMine(store, 5, false);
  EconomyWorld other(store, clock);
  EconomyPartners partners = other.Partners();
  partners.dialogController = &dialogs;
  Mine& videoMine = other.AddMine(std::move(byVideo));
  videoMine.SetPartners(partners);
  other.Start();
  videoMine.Automate();
  dialogs.HireManagerClick();
  EXPECT_EQ(other.recorder.calls.back(), "Appoint.HireManager(5)");
  EXPECT_EQ(std::count(Calls().begin(), Calls().end(), "close manager"), 0);
  videoMine.ManagerHired();  // what the coordinator does when the reward is delivered
  // The close event comes from the mine's own hire and not from the click, so it appears only now,
  // and once.
  EXPECT_EQ(std::count(Calls().begin(), Calls().end(), "close manager"), 1);
  // The first mine's dialog was opened earlier, but the video mine had become current by the time
  // of the click, so the first one stays without a manager.
  EXPECT_FALSE(mine.IsAutomated());
}

TEST(DialogController, ABuyPressBeforeAnyDialogWasOpenedDoesNothing) {
  DialogController dialogs;
  EXPECT_EQ(dialogs.CurrentMine(), nullptr);
  // No mine is current, so each of the three clicks must return without using one. There is
  // nothing to compare afterwards; getting through the calls is the check.
  dialogs.HireManagerClick();
  dialogs.HireOptimizerClick();
  dialogs.HireInsiderClick();
}

TEST(DialogController, TheCurrentScreenDialogLogsTheScreensNameAndPublishesOncePerPress) {
  using Screen = DialogController::CurrentScreenEnum;
  const std::pair<Screen, const char*> cases[] = {
      {Screen::AssetScreen, "AssetScreen"},       {Screen::InvestorsScreen, "InvestorsScreen"},
      {Screen::CoinsScreen, "CoinsScreen"},       {Screen::NftScreen, "NftScreen"},
      {Screen::IcoScreen, "IcoScreen"},           {Screen::BusinessScreen, "BusinessScreen"},
  };
  DialogController dialogs;
  std::vector<Screen> shown;
  Subscriptions subscriptions;
  subscriptions.Add(dialogs.CurrentScreenDialogEvent, [&](Screen screen) { shown.push_back(screen); });
  for (const auto& [screen, name] : cases) {
    SCOPED_TRACE(name);
    // A new capture for each screen, so the exact comparison below sees the two lines of this case
    // and none from the one before.
    CapturingLog log;
    shown.clear();
    dialogs.ShowCurrentScreenDialog(screen);
    dialogs.ShowCurrentScreenDialog(screen);
    EXPECT_EQ(log.Texts(LogLevel::Info),
              std::vector<std::string>(2, std::string("[DialogController] show dialog ") + name));
    // Two requests give two events: the controller does not merge a repeated request for the same
    // screen.
    EXPECT_EQ(shown, std::vector<Screen>(2, screen));
  }
}

}  // namespace
}  // namespace tycoon::testing
