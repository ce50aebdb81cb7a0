/*
 * Checks which tutorial hint is on screen at each level, with the dialog and the assets panel both
 * listening to one state machine. A level travels from the machine's event to the views, which
 * switch their objects and fetch texts through the localizer. Views subscribe while visible, so
 * visibility has to be announced before the start for its publication to reach them. The last test
 * builds its own smaller setup, in which the texts arrive after the level.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "economy/Deposit.h"
#include "engine/FrameLoop.h"
#include "platform/MemoryStringTables.h"
#include "platform/testing/ManualClock.h"
#include "platform/testing/MemoryKeyValueStore.h"
#include "toolkit/StringLocalizer.h"
#include "toolkit/WidgetTree.h"
#include "ui/AssetsTutorialPanel.h"
#include "ui/TutorialDialog.h"
#include "ui/model/TutorialStateMachine.h"

namespace tycoon {
namespace {

// Only levels with a hint have an entry; 7 and 9 are waiting steps with nothing to show.
std::vector<StringTable> Hints() {
  return {StringTable("StringLocalizationTable", "en",
                      {{"tutorial_level2_key", "two"},
                       {"tutorial_level3_key", "three"},
                       {"tutorial_level4_key", "four"},
                       {"tutorial_level5_key", "five"},
                       {"tutorial_level6_key", "six"},
                       {"tutorial_level8_key", "eight"},
                       {"tutorial_level10_key", "ten"}})};
}

// Both hint views on one screen over a tutorial started at a saved level.
class TutorialHints : public ::testing::Test {
 protected:
  // Runs after the member initialisers, so both views already exist when visibility is announced
  // and can subscribe before a test starts the tutorial.
  TutorialHints() {
    tree.AnnounceVisibility();
  }
  // The level is saved first because the start is what loads it.
  void StartAt(std::int32_t level) {
    store.SetInt("TutorialLevelKey", level);
    tutorial.Start();
  }
  // What the two views show: the dialog's text or "-" when hidden, then the arrows.
  std::string DialogShows() const {
    return dialog.ActiveInHierarchy() ? dialogText.Content() : "-";
  }
  // Arrows are appended whether or not the dialog shows, so a stray arrow gives "- arrow8" and
  // fails the comparison.
  std::string PanelShows() const {
    std::string shown = panelDialog.ActiveInHierarchy() ? panelText.Content() : "-";
    if (arrow8.ActiveInHierarchy()) shown += " arrow8";
    if (arrow10.ActiveInHierarchy()) shown += " arrow10";
    return shown;
  }

  // Declaration order matters: later members hold references to earlier ones, and the views come
  // last so that they are destroyed first.
  MemoryKeyValueStore store;
  ManualClock clock;
  FrameLoop loop;
  Deposit deposit{store, clock, loop.Routines()};
  TutorialStateMachine tutorial{store, deposit};
  MemoryStringTables tables{Hints()};
  StringLocalizer localizer{tables};
  WidgetTree tree;
  Object& dialogView = tree.CreatePanel(tree.Root(), "tutorial-dialog");
  Object& dialog = tree.Create<Object>(dialogView, "dialog");
  Text& dialogText = tree.Create<Text>(dialog, "dialog-text");
  // Parent of the panel's view, so switching it off hides the panel but leaves the dialog visible.
  Object& assets = tree.CreatePanel(tree.Root(), "assets-screen");
  Object& panelView = tree.CreatePanel(assets, "assets-tutorial-panel");
  Object& panelDialog = tree.Create<Object>(panelView, "dialog");
  Text& panelText = tree.Create<Text>(panelDialog, "dialog-text");
  Object& arrow8 = tree.Create<Object>(panelView, "arrow-step-8");
  Object& arrow10 = tree.Create<Object>(panelView, "arrow-step-10");
  TutorialDialog dialogUi{{dialogView, dialog, dialogText}, tutorial, localizer};
  AssetsTutorialPanel panelUi{{panelView, panelDialog, panelText, arrow8, arrow10}, tutorial, localizer};
};

TEST_F(TutorialHints, EachLevelShowsItsOwnHintAndNoOther) {
  struct Case {
    std::int32_t level;
    std::string dialog;
    std::string panel;
  };
  const Case cases[] = {
      {-3, "-", "-"},   {0, "-", "-"},    {1, "-", "-"},    {2, "two", "-"},
      {3, "three", "-"}, {4, "four", "-"}, {5, "five", "-"}, {6, "six", "-"},
      {7, "-", "-"},    {8, "-", "eight arrow8"},           {9, "-", "-"},
      {10, "-", "ten arrow10"},          {11, "-", "-"},    {12, "-", "-"},
  };
  StartAt(1);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    // Raised directly on the event, which lets values such as -3 and 12 through without the
    // machine having to reach them.
    tutorial.TutorialLevelChanged.Raise(c.level);
    EXPECT_EQ(DialogShows(), c.dialog);
    EXPECT_EQ(PanelShows(), c.panel);
  }
}

TEST_F(TutorialHints, TheViewsFollowTheTutorialsOwnStepsFromItsStart) {
  StartAt(5);
  EXPECT_EQ(DialogShows(), "five") << "the start publishes to the visible views";
  tutorial.OnFirstInsiderHired();
  EXPECT_EQ(DialogShows(), "six");
  // Moves 6 to 7, a level without a hint, so the dialog closes.
  tutorial.OnFirstOprimizerHired();
  EXPECT_EQ(DialogShows(), "-");
  // Exactly the threshold that ends level 7. Raising the event does not touch the wallet's
  // balance.
  deposit.MoneyEvent.Raise(BigRational(25000000));
  EXPECT_EQ(PanelShows(), "eight arrow8");
  tutorial.OnInvestorsAttracted();
  EXPECT_EQ(PanelShows(), "-");
}

// Hidden, a view holds no subscription; shown again, it asks for the level and is right at once.
TEST_F(TutorialHints, AHiddenViewListensToNothingAndCatchesUpWhenShown) {
  StartAt(8);
  // One subscription for the dialog and one for the panel.
  EXPECT_EQ(tutorial.TutorialLevelChanged.SubscriberCount(), 2u);
  assets.SetActive(false);
  EXPECT_EQ(tutorial.TutorialLevelChanged.SubscriberCount(), 1u);
  // This moves 8 to 9 and the money below moves 9 to 10, both while the panel is hidden and hears
  // neither.
  tutorial.OnInvestorsAttracted();
  deposit.MoneyEvent.Raise(BigRational::Parse("333000000000000000000"));
  EXPECT_EQ(tutorial.TutorialLevel(), 10);
  assets.SetActive(true);
  EXPECT_EQ(tutorial.TutorialLevelChanged.SubscriberCount(), 2u);
  EXPECT_EQ(PanelShows(), "ten arrow10");
  // If hiding failed to unsubscribe, three rounds would leave five subscribers instead of two.
  for (int i = 0; i < 3; ++i) {
    assets.SetActive(false);
    assets.SetActive(true);
  }
  EXPECT_EQ(tutorial.TutorialLevelChanged.SubscriberCount(), 2u) << "subscribed once per showing";
}

// Before the tutorial has started, a view that becomes visible asks and gets nothing; the start
// then sets it.
TEST(TutorialHintsBeforeStart, AViewShownBeforeTheStartIsSetByTheStart) {
  MemoryKeyValueStore store;
  store.SetInt("TutorialLevelKey", 3);
  ManualClock clock;
  FrameLoop loop;
  Deposit deposit(store, clock, loop.Routines());
  TutorialStateMachine tutorial(store, deposit);
  MemoryStringTables tables;  // the texts arrive later, as in the browser
  StringLocalizer localizer(tables);
  WidgetTree tree;
  Object& view = tree.CreatePanel(tree.Root(), "tutorial-dialog");
  Object& dialog = tree.Create<Object>(view, "dialog");
  Text& text = tree.Create<Text>(dialog, "dialog-text");
  TutorialDialog hints({view, dialog, text}, tutorial, localizer);
  // The view subscribes and asks for the level here, but nothing is published before the start, so
  // the dialog keeps its initial state.
  tree.AnnounceVisibility();
  EXPECT_TRUE(dialog.Active()) << "as authored, until a level arrives";
  tutorial.Start();
  EXPECT_TRUE(dialog.Active());
  // Level 3 has arrived and opened the dialog, but its text stays empty while no table is loaded.
  EXPECT_EQ(text.Content(), "");
  // Loading alone fills the text: no level is published again, so the view must also follow the
  // localizer.
  tables.Load(Hints());
  EXPECT_EQ(text.Content(), "three");
}

}  // namespace
}  // namespace tycoon
