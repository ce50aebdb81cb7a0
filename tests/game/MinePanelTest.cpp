// The mine panel on a real widget tree over a small economy: buttons pressed by id, texts read.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "economy/EconomyWorld.h"
#include "platform/MemoryStringTables.h"
#include "toolkit/StringLocalizer.h"
#include "toolkit/WidgetTree.h"
#include "ui/MineUi.h"

namespace tycoon {
namespace {

using testing::AuthoredMine;
using testing::EconomyWorld;
using testing::SaveMoney;
using testing::SaveOpenMine;

StringTable English() {
  return StringTable("StringLocalizationTable", "en",
                     {{"click_key", "Tap to mine"}, {"max_key", "Running"}, {"mine_2", "Driftwood"},
                      {"mine_1", "Pebble"}});
}

MineUi::Pictures Pictures() {
  return {"staff/insider-default", "staff/manager-default", "staff/optimizer-default",
          "ui/open-disabled", "ui/open-enabled"};
}

class MinePanelTest : public ::testing::Test {
 protected:
  Mine& AddMine(MineData data, bool tutorial = false) {
    Mine& mine = world.AddMine(std::move(data), tutorial);
    panels.push_back(std::make_unique<MineUi>(MineUi::Build(tree, tab, mine.SaveId(), tutorial),
                                              Pictures(), mine, localizer, world.loop));
    return mine;
  }
  // As the game does it: views told what is visible, then every start phase.
  void Start() {
    tree.AnnounceVisibility();
    world.Start();
  }
  // One frame of a quarter second.
  void Frame() { world.Advance(0.25); }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) Frame();
  }

  const std::string& TextOf(const std::string& id) { return tree.Get<Text>(id).Content(); }
  bool Shown(const std::string& id) { return tree.GetAny(id).ActiveInHierarchy(); }
  float BarX(std::int32_t saveId) {
    return tree.GetAny("mine-" + std::to_string(saveId) + "/progress-manual").Scale().x;
  }

  MemoryKeyValueStore store;
  ManualClock clock;
  EconomyWorld world{store, clock};
  MemoryStringTables tables{{English()}};
  StringLocalizer localizer{tables};
  WidgetTree tree;
  Object& tab = tree.CreatePanel(tree.Root(), "coins-tab");
  std::vector<std::unique_ptr<MineUi>> panels;
};

TEST(MineUiTexts, LevelReadsAgainstTheNextMultipleOfFifty) {
  struct Case {
    std::int32_t level;
    const char* text;
  };
  const std::vector<Case> cases = {
      {0, "0/50"},     {1, "1/50"},     {49, "49/50"}, {50, "50/100"},
      {51, "51/100"},  {99, "99/100"},  {100, "100/150"},
      {-1, "-1/50"},  // only a damaged save: ((-2) div 50) truncates to 0
  };
  for (const Case& c : cases) EXPECT_EQ(MineUi::GetLevelString(c.level), c.text) << c.level;
}

TEST(MineUiTexts, SecondsReadAsMinutesAndSecondsAndShowHoursFromAnHourOn) {
  struct Case {
    std::int32_t seconds;
    const char* text;
  };
  const std::vector<Case> cases = {
      {1, "00:01"},      {59, "00:59"},      {60, "01:00"},        {3599, "59:59"},
      {3600, "1:00:00"},  // would read 00:00 without its hours
      {3725, "1:02:05"},  {86399, "23:59:59"}, {360000, "100:00:00"},
  };
  for (const Case& c : cases) EXPECT_EQ(MineUi::FormatSeconds(c.seconds), c.text) << c.seconds;
}

TEST_F(MinePanelTest, AClosedMineShowsItsNamePriceAndWhetherItCanBeBought) {
  AddMine(AuthoredMine(2, "20", "1500", 2));
  Start();

  EXPECT_TRUE(Shown("mine-2/closed-ui"));
  EXPECT_FALSE(Shown("mine-2/opened-ui"));
  EXPECT_EQ(TextOf("mine-2/name-text"), "Driftwood");
  EXPECT_EQ(TextOf("mine-2/mine-name-text"), "Driftwood");
  EXPECT_EQ(TextOf("mine-2/cost-text"), "<sprite name=\"CurrencyIcon\"> 1.50 K");
  EXPECT_EQ(TextOf("mine-2/upgrade-text"), "1.50 K");
  EXPECT_EQ(TextOf("mine-2/level-text"), "1/50");
  // The wallet's 10 does not pay 1500.
  EXPECT_EQ(tree.Get<Image>("mine-2/open-button-image").Picture(), "ui/open-disabled");
  EXPECT_EQ(tree.Get<Image>("mine-2/level-button-image").Tint(), MineUi::_notAvailableColor);
  // The buttons say it too, for whoever does not see the picture.
  EXPECT_EQ(tree.Get<Button>("mine-2/open-button").Affordable(), false);
  EXPECT_EQ(tree.Get<Button>("mine-2/level-button").Affordable(), false);
  // Not affordable only changes the look: the press goes to the mine, which refuses.
  EXPECT_TRUE(tree.Press("mine-2/open-button"));
  EXPECT_TRUE(Shown("mine-2/closed-ui"));
}

TEST_F(MinePanelTest, OpeningAndLevelsShowWhatTheMinePublishes) {
  SaveMoney(store, "4000");
  AddMine(AuthoredMine(2, "20", "1500", 2));
  Start();
  EXPECT_EQ(tree.Get<Image>("mine-2/open-button-image").Picture(), "ui/open-enabled");
  EXPECT_EQ(tree.Get<Image>("mine-2/level-button-image").Tint(), MineUi::_availableColor);
  EXPECT_EQ(tree.Get<Button>("mine-2/open-button").Affordable(), true);
  EXPECT_EQ(tree.Get<Button>("mine-2/level-button").Affordable(), true);

  ASSERT_TRUE(tree.Press("mine-2/open-button"));
  EXPECT_FALSE(Shown("mine-2/closed-ui"));
  EXPECT_TRUE(Shown("mine-2/opened-ui"));

  // 2500 left pays the first level: income 40, next price 1500 x 115/100.
  ASSERT_TRUE(tree.Press("mine-2/level-button"));
  EXPECT_EQ(TextOf("mine-2/level-text"), "2/50");
  EXPECT_EQ(TextOf("mine-2/income-text"), "40");
  EXPECT_EQ(TextOf("mine-2/upgrade-text"), "1.72 K");
  // 1000 left, and 40 more after a cycle, do not pay 1725.
  tree.Press("mine-2/click-button");
  Frames(8);
  EXPECT_EQ(tree.Get<Image>("mine-2/level-button-image").Tint(), MineUi::_notAvailableColor);
  EXPECT_EQ(tree.Get<Button>("mine-2/level-button").Affordable(), false);
}

TEST_F(MinePanelTest, IncomeCarriesTheInvestorsMultiplierAndTheAccelerator) {
  // 100 investors x 3/100: every income counts three times.
  store.SetString("InvestorsKey", "100");
  SaveOpenMine(store, 2, false);
  AddMine(AuthoredMine(2, "20", "1500", 2));
  Start();
  EXPECT_EQ(TextOf("mine-2/income-text"), "60");

  world.accelerator.running = true;
  Frames(4);  // the mine republishes its income every second
  EXPECT_EQ(TextOf("mine-2/income-text"), "180");
}

TEST_F(MinePanelTest, AHandCycleFillsTheBarFrameByFrameAndEndsOnTheHint) {
  SaveOpenMine(store, 2, false);
  AddMine(AuthoredMine(2, "20", "1500", 2));
  Start();
  Frame();
  EXPECT_FLOAT_EQ(BarX(2), 1.0f);  // nothing running: full
  EXPECT_TRUE(tree.Get<Button>("mine-2/click-button").IsPressable());

  ASSERT_TRUE(tree.Press("mine-2/click-button"));
  EXPECT_EQ(TextOf("mine-2/time-text"), "00:02");
  EXPECT_FALSE(tree.Get<Button>("mine-2/click-button").IsPressable());
  EXPECT_EQ(tree.Get<Image>("mine-2/click-button-image").Tint(), MineUi::_disabledColor);
  // The first frame draws the start; each later one the time elapsed over the two seconds.
  EXPECT_FLOAT_EQ(BarX(2), 0.0f);
  Frame();
  EXPECT_FLOAT_EQ(BarX(2), 0.125f);
  Frames(3);
  EXPECT_FLOAT_EQ(BarX(2), 0.5f);
  EXPECT_EQ(TextOf("mine-2/time-text"), "00:01");
  Frames(4);
  EXPECT_FLOAT_EQ(BarX(2), 1.0f);
  EXPECT_EQ(TextOf("mine-2/time-text"), "Tap to mine");
  EXPECT_TRUE(tree.Get<Button>("mine-2/click-button").IsPressable());
  EXPECT_EQ(tree.Get<Image>("mine-2/click-button-image").Tint(), MineUi::_availableColor);
  EXPECT_TRUE(panels[0]->ProgressContinued());
  Frame();
  EXPECT_FALSE(panels[0]->ProgressContinued());
  EXPECT_FLOAT_EQ(BarX(2), 1.0f);
}

TEST_F(MinePanelTest, ACycleOfNoSecondsFillsTheBarInATenthOfASecond) {
  SaveOpenMine(store, 2, false);
  AddMine(AuthoredMine(2, "20", "1500", 0));
  Start();
  world.loop.Tick(0.05);
  ASSERT_TRUE(tree.Press("mine-2/click-button"));  // pays within the press
  EXPECT_FLOAT_EQ(BarX(2), 0.0f);
  world.loop.Tick(0.05);
  EXPECT_FLOAT_EQ(BarX(2), 0.5f);
  world.loop.Tick(0.05);
  EXPECT_FLOAT_EQ(BarX(2), 1.0f);
  world.loop.Tick(0.05);
  EXPECT_FALSE(panels[0]->ProgressContinued());
}

TEST_F(MinePanelTest, HidingInTheMiddleOfACycleResumesTheBarOverTheSecondsLeft) {
  struct Case {
    const char* name;
    int hiddenFrames;
    float barWhenShown;
    float barOneFrameLater;
  };
  // Four-second cycle; hidden after one second with the bar at 1/4.
  const std::vector<Case> cases = {
      // Two seconds left: from 1/4 to full over two seconds.
      {"cycle goes on", 4, 0.25f, 0.25f + 0.75f * (0.25f / 2.0f)},
      // The cycle ended while hidden: full at once.
      {"cycle ended", 16, 1.0f, 1.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MemoryKeyValueStore caseStore;
    ManualClock caseClock;
    SaveOpenMine(caseStore, 2, false);
    EconomyWorld caseWorld(caseStore, caseClock);
    WidgetTree caseTree;
    Object& caseTab = caseTree.CreatePanel(caseTree.Root(), "coins-tab");
    Mine& mine = caseWorld.AddMine(AuthoredMine(2, "20", "1500", 4));
    MineUi panel(MineUi::Build(caseTree, caseTab, 2, false), Pictures(), mine, localizer,
                 caseWorld.loop);
    caseTree.AnnounceVisibility();
    caseWorld.Start();
    caseWorld.Advance(0.25);
    ASSERT_TRUE(caseTree.Press("mine-2/click-button"));
    caseWorld.Advance(1.0);
    Widget& bar = caseTree.GetAny("mine-2/progress-manual");
    EXPECT_FLOAT_EQ(bar.Scale().x, 0.25f);

    caseTab.SetActive(false);
    caseWorld.Advance(0.25 * c.hiddenFrames);
    EXPECT_FLOAT_EQ(bar.Scale().x, 0.25f);  // a hidden panel does nothing per frame
    caseTab.SetActive(true);
    EXPECT_FLOAT_EQ(bar.Scale().x, c.barWhenShown);
    caseWorld.Advance(0.25);
    EXPECT_FLOAT_EQ(bar.Scale().x, c.barOneFrameLater);
  }
}

TEST_F(MinePanelTest, ANoughtSecondsHintSaysWhetherTheMineRunsByItself) {
  SaveMoney(store, "100");
  SaveOpenMine(store, 2, false);
  AddMine(AuthoredMine(2, "20", "1500", 1));
  Start();
  Frame();
  ASSERT_TRUE(tree.Press("mine-2/click-button"));
  Frames(4);
  EXPECT_EQ(TextOf("mine-2/time-text"), "Tap to mine");

  // The manager costs 0 in this world; the dialog's buy button comes back to HireManager.
  world.mine(0).HireManager();
  EXPECT_TRUE(Shown("mine-2/progress-automate"));
  EXPECT_FALSE(Shown("mine-2/progress-manual"));
  EXPECT_EQ(TextOf("mine-2/time-text"), "00:01");
  Frames(4);
  EXPECT_EQ(TextOf("mine-2/time-text"), "00:01");  // 0 and the next cycle's 1 in one step
  EXPECT_EQ(tree.Get<Image>("mine-2/manager-image").Picture(), "manager.png");
}

TEST_F(MinePanelTest, AnIdleMineShowsTheTapHintBeforeItsFirstCycle) {
  // The hint matters most before the player has ever tapped: at the start, and once opened.
  SaveMoney(store, "4000");
  SaveOpenMine(store, 2, false);
  AddMine(AuthoredMine(2, "20", "1500", 2));
  AddMine(AuthoredMine(3, "20", "1500", 2));
  Start();
  EXPECT_EQ(TextOf("mine-2/time-text"), "Tap to mine");

  ASSERT_TRUE(tree.Press("mine-3/open-button"));
  EXPECT_EQ(TextOf("mine-3/time-text"), "Tap to mine");
  ASSERT_TRUE(tree.Press("mine-3/click-button"));
  EXPECT_EQ(TextOf("mine-3/time-text"), "00:02");
}

TEST_F(MinePanelTest, AnAutomatedMineOfNoSecondsShowsTheRunningHint) {
  SaveOpenMine(store, 2, true);
  AddMine(AuthoredMine(2, "20", "1500", 0));
  Start();
  EXPECT_EQ(TextOf("mine-2/time-text"), "Running");
  EXPECT_FALSE(tree.Get<Button>("mine-2/click-button").IsPressable());
}

TEST_F(MinePanelTest, TextsAskedForBeforeTheTablesArriveLandUnlessDigitsCameSince) {
  // In the browser the tables come some time after the start.
  MemoryStringTables late;
  StringLocalizer lateLocalizer(late);
  SaveOpenMine(store, 2, false);
  Mine& mine = world.AddMine(AuthoredMine(2, "20", "1500", 1));
  MineUi panel(MineUi::Build(tree, tab, 2, false), Pictures(), mine, lateLocalizer, world.loop);
  Start();
  Frame();
  ASSERT_TRUE(tree.Press("mine-2/click-button"));
  Frames(4);  // 0 seconds: the hint is asked for and waits
  ASSERT_TRUE(tree.Press("mine-2/click-button"));
  EXPECT_EQ(TextOf("mine-2/time-text"), "00:01");
  Frames(4);  // 0 again: the same hint, asked for again since digits came between
  late.Load({English()});
  EXPECT_EQ(TextOf("mine-2/time-text"), "Tap to mine");
  EXPECT_EQ(TextOf("mine-2/name-text"), "Driftwood");

  // Digits written after a hint was asked for stay when the hint arrives.
  MemoryStringTables later;
  StringLocalizer laterLocalizer(later);
  MemoryKeyValueStore secondStore;
  SaveOpenMine(secondStore, 3, false);
  EconomyWorld second(secondStore, clock);
  WidgetTree secondTree;
  Object& secondTab = secondTree.CreatePanel(secondTree.Root(), "coins-tab");
  Mine& third = second.AddMine(AuthoredMine(3, "20", "1500", 1));
  MineUi thirdPanel(MineUi::Build(secondTree, secondTab, 3, false), Pictures(), third,
                    laterLocalizer, second.loop);
  secondTree.AnnounceVisibility();
  second.Start();
  second.Advance(0.25);
  ASSERT_TRUE(secondTree.Press("mine-3/click-button"));
  second.Advance(1.0);  // the hint waits
  ASSERT_TRUE(secondTree.Press("mine-3/click-button"));
  later.Load({English()});
  EXPECT_EQ(secondTree.Get<Text>("mine-3/time-text").Content(), "00:01");
}

TEST_F(MinePanelTest, StaffPicturesAreTheDefaultsUntilHired) {
  SaveOpenMine(store, 2, false);
  AddMine(AuthoredMine(2, "20", "1500", 2));
  Start();
  EXPECT_EQ(tree.Get<Image>("mine-2/manager-image").Picture(), "staff/manager-default");
  EXPECT_EQ(tree.Get<Image>("mine-2/insider-image").Picture(), "staff/insider-default");
  EXPECT_EQ(tree.Get<Image>("mine-2/optimizer-image").Picture(), "staff/optimizer-default");

  world.mine(0).HireInsider();
  world.mine(0).HireOptimizer();
  EXPECT_EQ(tree.Get<Image>("mine-2/insider-image").Picture(), "insider.png");
  EXPECT_EQ(tree.Get<Image>("mine-2/optimizer-image").Picture(), "optimizer.png");
  // 20 x 2 x 3
  EXPECT_EQ(TextOf("mine-2/income-text"), "120");
}

TEST_F(MinePanelTest, StaffButtonsOpenTheirDialogsThroughTheMine) {
  SaveOpenMine(store, 2, false);
  AddMine(AuthoredMine(2, "20", "1500", 2));
  Start();
  world.recorder.calls.clear();
  ASSERT_TRUE(tree.Press("mine-2/manager-button"));
  ASSERT_TRUE(tree.Press("mine-2/insider-button"));
  ASSERT_TRUE(tree.Press("mine-2/optimizer-button"));
  EXPECT_EQ(world.recorder.calls,
            (std::vector<std::string>{"PlayClickSound", "OpenManagerDialog(manager,free,2)",
                                      "PlayClickSound", "OpenInsiderDialog(insider,free,2)",
                                      "PlayClickSound", "OpenOptimizerDialog(optimizer,free,2)"}));
}

TEST_F(MinePanelTest, TheTutorialMinesPanelShowsOneArrowAndLetsTheStaffButtonsInStepByStep) {
  SaveOpenMine(store, 1, false);
  AddMine(AuthoredMine(1, "1", "10", 1), true);
  AddMine(AuthoredMine(2, "20", "1500", 2));  // no arrows: never switched off
  world.recorder.tutorialStarted = true;
  Start();

  struct Case {
    std::int32_t level;
    int arrow;  // 0: none
    bool manager, insider, optimizer;
  };
  const std::vector<Case> cases = {
      {1, 1, false, false, false}, {2, 2, false, false, false}, {3, 3, false, false, false},
      {4, 4, true, false, false},  {5, 5, true, true, false},   {6, 6, true, true, true},
      {7, 0, true, true, true},    {11, 0, true, true, true},   {0, 0, true, true, true},
      {-1, 0, true, true, true},  // the tutorial has not said its level yet
      {3, 3, false, false, false},  // and back: each level sets everything again
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    world.recorder.levelEvent.Raise(c.level);
    for (int step = 1; step <= 6; ++step) {
      EXPECT_EQ(tree.GetAny("mine-1/arrow-step-" + std::to_string(step)).Active(), step == c.arrow)
          << "arrow " << step;
    }
    EXPECT_EQ(tree.Get<Button>("mine-1/manager-button").Enabled(), c.manager);
    EXPECT_EQ(tree.Get<Button>("mine-1/insider-button").Enabled(), c.insider);
    EXPECT_EQ(tree.Get<Button>("mine-1/optimizer-button").Enabled(), c.optimizer);
    EXPECT_TRUE(tree.Get<Button>("mine-2/manager-button").Enabled());
    EXPECT_TRUE(tree.Get<Button>("mine-2/insider-button").Enabled());
    EXPECT_TRUE(tree.Get<Button>("mine-2/optimizer-button").Enabled());
  }
}

TEST_F(MinePanelTest, AHiddenPanelHoldsNothingAndShowingAgainSubscribesOnce) {
  SaveOpenMine(store, 2, false);
  Mine& mine = AddMine(AuthoredMine(2, "20", "1500", 2));
  Start();
  const auto counts = [&] {
    return std::vector<std::size_t>{
        mine.LevelEvent.SubscriberCount(),         mine.OpenStatusEvent.SubscriberCount(),
        mine.IncomeEvent.SubscriberCount(),        mine.UpgradeCostEvent.SubscriberCount(),
        mine.ClickButtonEnableEvent.SubscriberCount(), mine.SecondWaitEvent.SubscriberCount(),
        mine.ClickProgressEvent.SubscriberCount(), mine.IsAutomatedEvent.SubscriberCount(),
        mine.IsUpgraded1Event.SubscriberCount(),   mine.IsUpgraded2Event.SubscriberCount(),
        mine.MineNameEvent.SubscriberCount(),      mine.IsButtonAvailable.SubscriberCount(),
        mine.TutorialLevelChanged.SubscriberCount(),
        tree.Get<Button>("mine-2/open-button").Pressed.SubscriberCount(),
        tree.Get<Button>("mine-2/click-button").Pressed.SubscriberCount(),
        tree.Get<Button>("mine-2/level-button").Pressed.SubscriberCount(),
        tree.Get<Button>("mine-2/manager-button").Pressed.SubscriberCount(),
        tree.Get<Button>("mine-2/insider-button").Pressed.SubscriberCount(),
        tree.Get<Button>("mine-2/optimizer-button").Pressed.SubscriberCount()};
  };
  const std::vector<std::size_t> once(19, 1);
  const std::vector<std::size_t> none(19, 0);
  EXPECT_EQ(counts(), once);

  for (int round = 0; round < 3; ++round) {
    tab.SetActive(false);
    EXPECT_EQ(counts(), none);
    EXPECT_FALSE(panels[0]->IsVisible());
    tab.SetActive(true);
    EXPECT_EQ(counts(), once);
  }
  // One press, one cycle.
  Frame();
  world.recorder.calls.clear();
  ASSERT_TRUE(tree.Press("mine-2/click-button"));
  EXPECT_EQ(world.recorder.Count("PlayCoinDropSound"), 1u);
}

TEST_F(MinePanelTest, ARepublishedUnchangedStateReportsNoChange) {
  // Two automated mines: the seconds count down, everything else stays as it was.
  SaveOpenMine(store, 2, true);
  SaveOpenMine(store, 3, true);
  AddMine(AuthoredMine(2, "20", "1500", 0));
  AddMine(AuthoredMine(3, "20", "1500", 0));
  Start();
  Frames(4);
  tree.TakeChanges();
  Frames(12);
  // Payments change money, which no panel shows; nothing on a panel changes.
  EXPECT_TRUE(tree.TakeChanges().empty());

  // Hidden and shown again: the republished state is what the panels already show.
  tab.SetActive(false);
  tab.SetActive(true);
  // Not even the tab's own flag: it is back to what the renderer has.
  EXPECT_TRUE(tree.TakeChanges().empty());
}

}  // namespace
}  // namespace tycoon
