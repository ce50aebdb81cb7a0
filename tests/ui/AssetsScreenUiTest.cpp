/*
 * Drives the four tabs of the assets screen by pressing buttons in a ScreensWorld, and checks what
 * a press changes: panel, pictures, reported screen name, switch sound and tutorial level. A
 * tutorial level is saved in a key-value store first, then a world is built over that store and
 * started, and only then are buttons pressed by path. A press on another tab switches to it, while
 * a press on the tab already chosen only publishes the current-screen event, which opens a dialog
 * over the tabs. Shown and Selected reduce the state of the tabs to a short string, so that one
 * comparison covers all four.
 */
#include "ui/AssetsScreenUi.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "ScreensWorld.h"

namespace tycoon::testing {
namespace {

using Screen = DialogController::CurrentScreenEnum;
using Names = std::vector<std::string>;

// Each name is also a part of widget paths: "nft" gives "nft-panel", "assets-screen/nft-image" and
// "assets-screen/nft-button". Shown and Selected list the tabs in this order.
const char* const Tabs[] = {"coins", "nft", "ico", "business"};

class AssetsScreenUiTest : public ::testing::Test {
 protected:
  // Level 11 lies outside the levels that hide the tabs (1 to 6) and is not 10, where the NFT tab
  // advances the tutorial. A test that needs another level overwrites the key or uses a store of
  // its own.
  void SetUp() override { store.SetInt("TutorialLevelKey", 11); }

  // Which tab panels are shown, and which tab pictures are the selected one, as "coins nft ...".
  static std::string Shown(ScreensWorld& world) {
    std::string shown;
    for (const char* tab : Tabs) {
      // The space is added only between names, so a lone visible panel gives exactly "coins" and
      // two would give "coins nft". Comparing with one name therefore also proves that the other
      // three panels are hidden.
      if (world.Visible(std::string(tab) + "-panel")) shown += std::string(shown.empty() ? "" : " ") + tab;
    }
    return shown;
  }
  static std::string Selected(ScreensWorld& world) {
    std::string selected;
    for (const char* tab : Tabs) {
      // The picture decides what is returned; the button's own flag is only checked against it, so
      // a disagreement fails the calling test even when the returned string is the expected one.
      const bool pictured = world.PictureOf("assets-screen/" + std::string(tab) + "-image") == "tab-on";
      // The page hears the choice from the button itself, not from its picture.
      EXPECT_EQ(world.tree.Get<Button>("assets-screen/" + std::string(tab) + "-button").Selected(), pictured) << tab;
      if (pictured) selected += std::string(selected.empty() ? "" : " ") + tab;
    }
    return selected;
  }

  MemoryKeyValueStore store;
  ManualClock clock;
};

TEST_F(AssetsScreenUiTest, StartsOnCoinsAndPressingCoinsOnlyNamesIt) {
  ScreensWorld world(store, clock);
  std::vector<Screen> asked;
  Subscriptions held;
  // Subscribed before Start, so an event published during start-up would end up in the list too
  // and break the comparison after the press.
  held.Add(world.dialogs.CurrentScreenDialogEvent, [&](Screen s) { asked.push_back(s); });
  world.Start();
  // Start itself reports the coins screen. The same single entry is expected after the press
  // below, which shows that naming the current tab adds no report.
  EXPECT_EQ(world.ScreenReports(), Names{"CoinsScreen"});
  EXPECT_EQ(Shown(world), "coins");
  EXPECT_EQ(Selected(world), "coins");

  world.Press("assets-screen/coins-button");
  EXPECT_EQ(asked, std::vector<Screen>{Screen::CoinsScreen});
  EXPECT_EQ(world.ScreenReports(), Names{"CoinsScreen"});
  EXPECT_EQ(world.SwitchSounds(), 0);
}

TEST_F(AssetsScreenUiTest, EachTabShowsItsPanelAloneReportsItsNameAndPlaysTheSwitch) {
  const struct {
    const char* tab;
    const char* reported;
    // The value that a second press on the same tab has to publish.
    Screen again;
  } cases[] = {
      {"nft", "NftScreen", Screen::NftScreen},
      {"ico", "IcoScreen", Screen::IcoScreen},
      {"business", "BusinessScreen", Screen::BusinessScreen},
      {"coins", "CoinsScreen", Screen::CoinsScreen},  // back from another tab
  };
  ScreensWorld world(store, clock);
  world.Start();
  std::vector<Screen> asked;
  Subscriptions held;
  held.Add(world.dialogs.CurrentScreenDialogEvent, [&](Screen s) { asked.push_back(s); });
  int sounds = 0;
  // The cases share one world, so their order matters: each tab must differ from the one left by
  // the case before. Coins comes last because the world starts on it, and as the first case its
  // press would open the dialog instead of switching.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.tab);
    // Drops the reports of Start and of earlier cases, so that the list compared below can hold
    // this tab's name alone.
    world.analyticsSdk.ClearEvents();
    ASSERT_TRUE(world.Press("assets-screen/" + std::string(c.tab) + "-button"));
    EXPECT_EQ(Shown(world), c.tab);
    EXPECT_EQ(Selected(world), c.tab);
    EXPECT_EQ(world.ScreenReports(), Names{c.reported});
    // SwitchSounds is a running total, so the expected count goes 1, 2, 3, 4 over the cases. The
    // check after the second press compares with the same number again, as that press must stay
    // silent.
    EXPECT_EQ(world.SwitchSounds(), ++sounds);
    EXPECT_TRUE(asked.empty());
    // Again: the dialog only.
    world.Press("assets-screen/" + std::string(c.tab) + "-button");
    EXPECT_EQ(asked, std::vector<Screen>{c.again});
    EXPECT_EQ(world.ScreenReports(), Names{c.reported});
    EXPECT_EQ(world.SwitchSounds(), sounds);
    asked.clear();
    // The dialog blocks the tabs beneath it until its OK.
    EXPECT_FALSE(world.Press("assets-screen/coins-button"));
    // Without this the dialog would still block the tabs and the first press of the next case
    // would fail.
    ASSERT_TRUE(world.Press("current-screen-dialog/ok-button"));
  }
}

TEST_F(AssetsScreenUiTest, NftAtTutorialLevelTenFinishesTheTutorialOnce) {
  store.SetInt("TutorialLevelKey", 10);
  ScreensWorld world(store, clock);
  world.Start();
  world.Press("assets-screen/nft-button");
  EXPECT_EQ(world.tutorial.TutorialLevel(), 11);
  EXPECT_EQ(Shown(world), "nft");
  EXPECT_EQ(world.ScreenReports(), (Names{"CoinsScreen", "NftScreen"}));
  // The tab is now current and the level is 11, so neither the level nor the list of reports may
  // move.
  world.Press("assets-screen/nft-button");
  EXPECT_EQ(world.tutorial.TutorialLevel(), 11);
  EXPECT_EQ(world.ScreenReports(), (Names{"CoinsScreen", "NftScreen"}));
}

TEST_F(AssetsScreenUiTest, OnlyTheNftTabAtLevelTenAdvancesTheTutorial) {
  // The first two cases have the right level with the wrong tab, the last two the right tab with a
  // level just below and just above 10.
  const struct {
    std::int32_t level;
    const char* tab;
    std::int32_t after;
  } cases[] = {{10, "ico", 10}, {10, "business", 10}, {9, "nft", 9}, {11, "nft", 11}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.level) + " " + c.tab);
    // A store for each case keeps a level saved by one world from reaching the next.
    MemoryKeyValueStore fresh;
    fresh.SetInt("TutorialLevelKey", c.level);
    ScreensWorld world(fresh, clock);
    world.Start();
    world.Press("assets-screen/" + std::string(c.tab) + "-button");
    EXPECT_EQ(world.tutorial.TutorialLevel(), c.after);
  }
}

TEST_F(AssetsScreenUiTest, TabButtonsAreHiddenThroughTutorialLevelsOneToSix) {
  const struct {
    std::int32_t level;
    bool tabs;
    bool bottom;
  } cases[] = {{0, true, true},  {1, false, false}, {6, false, false},
               {7, true, false},  // the tabs come one level before the bottom panel
               {8, true, true},  {11, true, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.level);
    MemoryKeyValueStore fresh;
    fresh.SetInt("TutorialLevelKey", c.level);
    ScreensWorld world(fresh, clock);
    world.Start();
    for (const char* tab : Tabs) {
      EXPECT_EQ(world.Visible("assets-screen/" + std::string(tab) + "-button"), c.tabs) << tab;
    }
    EXPECT_EQ(world.Visible("bottom-panel/assets-button"), c.bottom);
  }
}

TEST_F(AssetsScreenUiTest, TheCurrentTabSurvivesAVisitToTheInvestorsScreen) {
  ScreensWorld world(store, clock);
  world.Start();
  world.Press("assets-screen/ico-button");
  world.Press("bottom-panel/investors-button");
  EXPECT_FALSE(world.Visible("ico-panel"));
  // Leaving the screen detaches the tab's handler. Exactly one is expected after the return below:
  // with two, a single press would be handled twice.
  EXPECT_EQ(world.tree.Get<Button>("assets-screen/ico-button").Pressed.SubscriberCount(), 0u);
  world.Press("bottom-panel/assets-button");
  // Start opens on coins, so "ico" here can only come from the choice made before the visit.
  EXPECT_EQ(Shown(world), "ico");
  EXPECT_EQ(Selected(world), "ico");
  EXPECT_EQ(world.tree.Get<Button>("assets-screen/ico-button").Pressed.SubscriberCount(), 1u);
}

}  // namespace
}  // namespace tycoon::testing
