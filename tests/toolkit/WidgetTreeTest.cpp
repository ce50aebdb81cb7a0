/*
 * Pins down how a WidgetTree names its widgets, tells listeners about visibility, routes presses
 * and reports changes to a renderer. Setters alter a widget at once, while the report waits in the
 * tree until TakeChanges drains it, so most change tests drain the creations first. Visibility
 * listeners hear nothing until AnnounceVisibility has run, after which each real change in the
 * hierarchy is told as it happens. Table-driven tests build a fresh tree for each case, so no
 * flag, serial or pending change leaks from one case into the next.
 */
#include "toolkit/WidgetTree.h"

#include "engine/Subscriptions.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace tycoon {
namespace {

// The changes of one drain as short lines: "+mine-12/level-text", "mine-12/level-text text=5",
// "-mine-12".
std::vector<std::string> Describe(const WidgetTree& tree, const std::vector<WidgetChange>& changes) {
  std::vector<std::string> lines;
  // Maps serials to ids using only the creations in this same batch. The starting size is just a
  // first allowance: a larger serial makes the table grow below, and a widget created in an
  // earlier drain is printed as "#" and its serial.
  std::vector<std::string> idBySerial(tree.Size() + 64);
  for (const WidgetChange& change : changes) {
    if (change.kind == WidgetChange::Kind::Created) {
      const auto& creation = std::get<WidgetCreation>(change.value);
      if (idBySerial.size() <= change.widget) idBySerial.resize(change.widget + 1);
      idBySerial[change.widget] = creation.id;
      lines.push_back("+" + creation.id);
      continue;
    }
    const std::string id = change.widget < idBySerial.size() && !idBySerial[change.widget].empty()
                               ? idBySerial[change.widget]
                               : "#" + std::to_string(change.widget);
    if (change.kind == WidgetChange::Kind::Destroyed) {
      lines.push_back("-" + id);
      continue;
    }
    std::string line = id + " " + ToString(change.property);
    // get_if gives null unless the variant holds that type, so a vector, number or colour adds no
    // value and the line stays, for example, "mine-12 position".
    if (const auto* b = std::get_if<bool>(&change.value)) line += *b ? "=on" : "=off";
    if (const auto* s = std::get_if<std::string>(&change.value)) line += "=" + *s;
    lines.push_back(line);
  }
  return lines;
}

// Changes of widgets already reported, by id (the tree knows them).
std::vector<std::string> Drain(WidgetTree& tree) {
  std::vector<WidgetChange> changes = tree.TakeChanges();
  std::vector<std::string> lines;
  for (const WidgetChange& change : changes) {
    std::string id = "#" + std::to_string(change.widget);
    // Ids are looked up in the live tree after the drain. A destroyed widget is no longer found
    // and keeps its "#" form, as does any widget whose id is missing from this list, so a new case
    // may have to extend it.
    for (const char* known : {"screen", "screen/title", "screen/ok-button", "dialog",
                              "dialog/hire-button", "mine-12", "mine-12/level-text"}) {
      if (Widget* w = tree.Find(known); w != nullptr && w->Serial() == change.widget) id = known;
    }
    if (change.kind == WidgetChange::Kind::Destroyed) {
      lines.push_back("-" + id);
    } else if (change.kind == WidgetChange::Kind::Created) {
      lines.push_back("+" + id);
    } else {
      std::string line = id + " " + ToString(change.property);
      if (const auto* b = std::get_if<bool>(&change.value)) line += *b ? "=on" : "=off";
      if (const auto* s = std::get_if<std::string>(&change.value)) line += "=" + *s;
      lines.push_back(line);
    }
  }
  return lines;
}

TEST(WidgetTree, IdsArePathsFromTheirPanelAndCarryTheInstance) {
  WidgetTree tree;
  Object& assets = tree.CreatePanel(tree.Root(), "assets-screen");
  Object& tab = tree.Create<Object>(assets, "coins-tab");
  // Created under the coins tab, yet its id is "mine-12" with no trace of the tab or the screen:
  // the nearest panel alone supplies the prefix, the template name and the instance.
  Object& mine = tree.CreatePanel(tab, "mine", "12");
  Object& opened = tree.Create<Object>(mine, "opened-ui");
  Button& level = tree.Create<Button>(opened, "level-button");
  Object& dialog = tree.CreatePanel(tree.Root(), "manager-dialog");
  Button& hire = tree.Create<Button>(dialog, "hire-button");
  Text& loose = tree.Create<Text>(tree.Root(), "version-text");

  struct Case {
    const Widget* widget;
    const char* id;
    const char* templateName;
    const char* instance;
    const char* name;
  };
  const Case cases[] = {
      {&assets, "assets-screen", "assets-screen", "", "assets-screen"},
      {&tab, "assets-screen/coins-tab", "assets-screen", "", "coins-tab"},
      // A panel inside another starts an id of its own.
      {&mine, "mine-12", "mine", "12", "mine"},
      {&opened, "mine-12/opened-ui", "mine", "12", "opened-ui"},
      // However deep, a widget is named from its panel.
      {&level, "mine-12/level-button", "mine", "12", "level-button"},
      {&dialog, "manager-dialog", "manager-dialog", "", "manager-dialog"},
      {&hire, "manager-dialog/hire-button", "manager-dialog", "", "hire-button"},
      {&loose, "version-text", "", "", "version-text"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    EXPECT_EQ(c.widget->Id(), c.id);
    EXPECT_EQ(c.widget->TemplateName(), c.templateName);
    EXPECT_EQ(c.widget->Instance(), c.instance);
    EXPECT_EQ(c.widget->Name(), c.name);
    // The same id must lead back to the very same object, not merely to one with equal fields.
    EXPECT_EQ(tree.Find(c.id), c.widget);
  }
  EXPECT_EQ(&tree.Get<Button>("mine-12/level-button"), &level);
}

TEST(WidgetTree, RefusesBadNamesDuplicatesAndWrongKinds) {
  WidgetTree tree;
  Object& mine = tree.CreatePanel(tree.Root(), "mine", "1");
  tree.Create<Text>(mine, "name-text");
  // Covers an empty name, a capital, an underscore, a space, a hyphen at either end and a slash.
  // The slash joins a panel's id to a widget's name and the hyphen joins a template to its
  // instance, so loose use of either would blur ids.
  for (const char* bad : {"", "Name", "name_text", "name text", "-name", "name-", "a/b"}) {
    SCOPED_TRACE(bad);
    EXPECT_THROW(tree.Create<Text>(mine, bad), std::invalid_argument);
  }
  // The id alone decides what a duplicate is: an image may not take the name of a text in the same
  // panel.
  EXPECT_THROW(tree.Create<Image>(mine, "name-text"), std::invalid_argument);
  EXPECT_THROW(tree.CreatePanel(tree.Root(), "mine", "1"), std::invalid_argument);
  EXPECT_THROW(tree.CreatePanel(tree.Root(), "mine", "One"), std::invalid_argument);
  // An id that exists but has another kind is a logic_error, while an id that leads nowhere is an
  // out_of_range. Pressing a text by id throws as well, unlike pressing it by serial.
  EXPECT_THROW(tree.Get<Button>("mine-1/name-text"), std::logic_error);
  EXPECT_THROW(tree.Get<Text>("mine-1/nothing"), std::out_of_range);
  EXPECT_THROW(tree.Press("mine-1/name-text"), std::logic_error);
}

// A renderer presses by serial: a live button or toggle reaches its handlers; anything else,
// a destroyed widget or a serial never given, is no press and no error.
TEST(WidgetTree, PressBySerialReachesOnlyALiveButtonOrToggle) {
  WidgetTree tree;
  Object& dialog = tree.CreatePanel(tree.Root(), "dialog");
  Button& hire = tree.Create<Button>(dialog, "hire-button");
  Toggle& music = tree.Create<Toggle>(dialog, "music-toggle");
  Text& title = tree.Create<Text>(dialog, "title-text");
  Button& gone = tree.Create<Button>(dialog, "gone-button");
  int presses = 0;
  Subscriptions subscriptions;
  subscriptions.Add(hire.Pressed, [&] { ++presses; });
  subscriptions.Add(gone.Pressed, [&] { ++presses; });
  // Copied while the button is still alive; the loop below presses this number after its widget
  // has gone.
  const std::uint32_t goneSerial = gone.Serial();
  tree.Destroy(gone);
  EXPECT_TRUE(tree.PressBySerial(hire.Serial()));
  EXPECT_EQ(presses, 1);
  // Nothing subscribes to the toggle, so its flipped value is the proof that the press arrived.
  EXPECT_TRUE(tree.PressBySerial(music.Serial()));
  EXPECT_TRUE(music.Value());
  for (const std::uint32_t serial : {title.Serial(), goneSerial, dialog.Serial(), 0u, 99999u}) {
    SCOPED_TRACE(serial);
    EXPECT_FALSE(tree.PressBySerial(serial));
  }
  EXPECT_EQ(presses, 1);
}

// A listener per widget, recording what it was told.
struct VisibilityLog {
  std::vector<std::string> lines;
  Subscriptions subscriptions;
  // The handler keeps this log's address and a reference to the widget, so the log must stay where
  // it is once it watches something, and the widget must be alive whenever the handler runs.
  void Watch(Widget& widget) {
    subscriptions.Add(widget.VisibilityChanged, [this, &widget](bool visible) {
      lines.push_back(widget.Name() + (visible ? " shown" : " hidden"));
    });
  }
};

TEST(WidgetTree, ViewsAreToldWhenVisibilityInTheHierarchyChanges) {
  struct Case {
    const char* what;
    // A plain function pointer accepts only lambdas without captures, so a case can touch nothing
    // but the three widgets handed to it.
    void (*act)(Object& screen, Object& tab, Object& panel);
    std::vector<std::string> told;
    bool panelVisible;
  };
  const Case cases[] = {
      {"hiding the screen hides everything under it, top down",
       [](Object& s, Object&, Object&) { s.SetActive(false); },
       {"screen hidden", "tab hidden", "panel hidden"}, false},
      {"hiding a hidden child's parent tells the child nothing",
       [](Object& s, Object&, Object& p) { p.SetActive(false); s.SetActive(false); },
       {"panel hidden", "screen hidden", "tab hidden"}, false},
      {"showing the screen again leaves an inactive child hidden",
       [](Object& s, Object& t, Object&) { t.SetActive(false); s.SetActive(false); s.SetActive(true); },
       {"tab hidden", "panel hidden", "screen hidden", "screen shown"}, false},
      {"the same flag twice is one change",
       [](Object&, Object& t, Object&) { t.SetActive(false); t.SetActive(false); t.SetActive(true); },
       {"tab hidden", "panel hidden", "tab shown", "panel shown"}, true},
      {"an inactive child's own flag changes nothing it can see",
       [](Object& s, Object&, Object& p) { s.SetActive(false); p.SetActive(false); p.SetActive(true); },
       {"screen hidden", "tab hidden", "panel hidden"}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    WidgetTree tree;
    Object& screen = tree.CreatePanel(tree.Root(), "screen");
    Object& tab = tree.Create<Object>(screen, "tab");
    Object& panel = tree.CreatePanel(tab, "panel", "1");
    VisibilityLog log;
    for (Widget* w : std::vector<Widget*>{&screen, &tab, &panel}) log.Watch(*w);
    tree.AnnounceVisibility();
    // The announcement itself tells all three widgets they are shown; those lines are dropped so
    // that only the effects of the case are compared.
    log.lines.clear();
    c.act(screen, tab, panel);
    EXPECT_EQ(log.lines, c.told);
    EXPECT_EQ(panel.ActiveInHierarchy(), c.panelVisible);
  }
}

TEST(WidgetTree, NothingIsToldBeforeTheAnnouncementThenOnlyTheVisibleAre) {
  WidgetTree tree;
  Object& screen = tree.CreatePanel(tree.Root(), "screen");
  Object& shown = tree.Create<Object>(screen, "shown");
  Object& hidden = tree.Create<Object>(screen, "hidden");
  VisibilityLog log;
  log.Watch(screen);
  log.Watch(shown);
  log.Watch(hidden);
  // Flags set before the announcement count as starting state. The hidden object stays silent
  // afterwards, and the one switched off and on again is told once that it is shown, with no trace
  // of the flips.
  hidden.SetActive(false);
  shown.SetActive(false);
  shown.SetActive(true);
  EXPECT_TRUE(log.lines.empty());
  tree.AnnounceVisibility();
  EXPECT_EQ(log.lines, (std::vector<std::string>{"screen shown", "shown shown"}));
  tree.AnnounceVisibility();  // once only
  EXPECT_EQ(log.lines.size(), 2u);
}

TEST(WidgetTree, AViewToldItIsVisibleSeesItsChildrenAsTheyAre) {
  WidgetTree tree;
  Object& screen = tree.CreatePanel(tree.Root(), "screen");
  Button& ok = tree.Create<Button>(screen, "ok-button");
  tree.AnnounceVisibility();
  screen.SetActive(false);
  bool childVisibleWhenTold = false;
  Subscriptions subscriptions;
  subscriptions.Add(screen.VisibilityChanged, [&](bool visible) {
    // Asks for the child's state from inside the parent's handler. This holds only if the child's
    // visibility is already up to date when the parent is told, although the child's own listeners
    // come later.
    if (visible) childVisibleWhenTold = ok.ActiveInHierarchy();
  });
  screen.SetActive(true);
  EXPECT_TRUE(childVisibleWhenTold);
}

TEST(WidgetTree, AListenerThatHidesAChildAgainLeavesItToldOnlyItsLastState) {
  WidgetTree tree;
  Object& screen = tree.CreatePanel(tree.Root(), "screen");
  Object& hint = tree.Create<Object>(screen, "hint");
  tree.AnnounceVisibility();
  screen.SetActive(false);
  VisibilityLog log;
  log.Watch(hint);
  Subscriptions subscriptions;
  subscriptions.Add(screen.VisibilityChanged, [&](bool visible) {
    // Listeners are told top down, so this runs before the hint's turn while the screen is being
    // shown. The hint must then be judged by its current state against what it was last told,
    // hidden in both cases, and not by a list drawn up beforehand.
    if (visible) hint.SetActive(false);
  });
  screen.SetActive(true);
  // The hint was never seen: it is told nothing, not "shown" then "hidden" nor "hidden" twice.
  EXPECT_TRUE(log.lines.empty());
  EXPECT_FALSE(hint.ActiveInHierarchy());
}

TEST(WidgetTree, APressReachesOnlyAButtonVisibleEnabledAndInteractable) {
  // Each row after the first switches off exactly one condition, so a failure points at the check
  // that was lost.
  struct Case {
    bool parentActive, active, enabled, interactable;
    bool reached;
  };
  const Case cases[] = {
      {true, true, true, true, true},
      {false, true, true, true, false},  // hidden with its dialog
      {true, false, true, true, false},
      {true, true, false, true, false},  // component switched off
      {true, true, true, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.parentActive << c.active << c.enabled << c.interactable);
    WidgetTree tree;
    Object& dialog = tree.CreatePanel(tree.Root(), "dialog");
    Button& hire = tree.Create<Button>(dialog, "hire-button");
    int presses = 0;
    Subscriptions subscriptions;
    subscriptions.Add(hire.Pressed, [&] { ++presses; });
    dialog.SetActive(c.parentActive);
    hire.SetActive(c.active);
    hire.SetEnabled(c.enabled);
    hire.SetInteractable(c.interactable);
    // The return value and the handler count are compared separately: a refused press must report
    // false and also leave the handlers uncalled.
    EXPECT_EQ(tree.Press("dialog/hire-button"), c.reached);
    EXPECT_EQ(presses, c.reached ? 1 : 0);
  }
}

TEST(WidgetTree, ASecondTapOnAButtonTheFirstSwitchedOffDoesNothing) {
  struct Case {
    const char* what;
    void (*off)(Object& dialog, Button& button);
  };
  const Case cases[] = {
      {"disabled", [](Object&, Button& b) { b.SetEnabled(false); }},
      {"not interactable", [](Object&, Button& b) { b.SetInteractable(false); }},
      {"dialog hidden", [](Object& d, Button&) { d.SetActive(false); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    WidgetTree tree;
    Object& dialog = tree.CreatePanel(tree.Root(), "dialog");
    Button& pay = tree.Create<Button>(dialog, "pay-button");
    int paid = 0;
    Subscriptions subscriptions;
    subscriptions.Add(pay.Pressed, [&] {
      ++paid;
      // Switches the button off from within its own press. That first press still returns true,
      // because it had already reached the handler; the second is refused by the new state, which
      // leaves paid at 1.
      c.off(dialog, pay);
    });
    EXPECT_TRUE(tree.Press("dialog/pay-button"));
    EXPECT_FALSE(tree.Press("dialog/pay-button"));
    EXPECT_EQ(paid, 1);
  }
}

TEST(WidgetTree, AVisibleDialogBlocksPressesOnWhatLiesBeneathIt) {
  struct Case {
    const char* what;
    bool hireOpen, shortageOpen;
    bool screenReached, hireReached, shortageReached;
  };
  const Case cases[] = {
      {"no dialog open", false, false, true, false, false},
      {"the hire dialog over the screen", true, false, false, true, false},
      // Made later, the shortage dialog lies above the hire dialog that stays open beneath it.
      {"the shortage dialog over the hire dialog", true, true, false, false, true},
      {"the shortage dialog alone", false, true, false, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    WidgetTree tree;
    Object& screen = tree.CreatePanel(tree.Root(), "screen");
    tree.Create<Button>(screen, "ok-button");
    // The view panel stays active throughout; the inner object named "dialog" is opened and closed
    // and carries the blocking flag. Blocking thus has to follow the inner object's visibility and
    // not that of the panel around it.
    Object& hireView = tree.CreatePanel(tree.Root(), "hire-dialog");
    Object& hire = tree.Create<Object>(hireView, "dialog");
    tree.Create<Button>(hire, "buy-button");
    Object& shortageView = tree.CreatePanel(tree.Root(), "shortage-dialog");
    Object& shortage = tree.Create<Object>(shortageView, "dialog");
    Toggle& toggle = tree.Create<Toggle>(shortage, "remember-toggle");
    tree.Create<Button>(shortage, "ok-button");
    // The hint dialog never catches presses.
    Object& hint = tree.CreatePanel(tree.Root(), "hint-dialog");
    // Both are marked while active, before the case opens or closes them, so a hidden dialog keeps
    // its flag but must not block.
    for (Object* dialog : {&hire, &shortage}) dialog->SetBlocksPressesBeneath(true);
    hire.SetActive(c.hireOpen);
    shortage.SetActive(c.shortageOpen);
    // Made last, the hint lies above everything else, yet without the flag it must not change any
    // result below.
    hint.SetActive(true);
    EXPECT_EQ(tree.Press("screen/ok-button"), c.screenReached);
    // Must agree with Press, so that a view asking in advance gets the same answer as a real tap.
    EXPECT_EQ(tree.Get<Button>("screen/ok-button").IsPressable(), c.screenReached);
    EXPECT_EQ(tree.Press("hire-dialog/buy-button"), c.hireReached);
    EXPECT_EQ(tree.Press("shortage-dialog/ok-button"), c.shortageReached);
    // Calls the toggle directly instead of going through the tree, to show that the blocking check
    // also holds on that path.
    EXPECT_EQ(toggle.Press(), c.shortageReached);
  }
}

TEST(WidgetTree, ADestroyedDialogBlocksNothing) {
  WidgetTree tree;
  Object& screen = tree.CreatePanel(tree.Root(), "screen");
  tree.Create<Button>(screen, "ok-button");
  Object& dialog = tree.CreatePanel(tree.Root(), "dialog");
  dialog.SetBlocksPressesBeneath(true);
  // The dialog has no button of its own and no visibility was announced; the flag on an active
  // object made later is enough to block.
  EXPECT_FALSE(tree.Press("screen/ok-button"));
  tree.Destroy(dialog);
  EXPECT_TRUE(tree.Press("screen/ok-button"));
}

TEST(WidgetTree, ATogglePressFlipsItsValueAndTellsTheNewValue) {
  WidgetTree tree;
  Object& settings = tree.CreatePanel(tree.Root(), "settings");
  Toggle& music = tree.Create<Toggle>(settings, "music-toggle");
  std::vector<bool> told;
  Subscriptions subscriptions;
  subscriptions.Add(music.ValueChanged, [&](bool on) { told.push_back(on); });
  EXPECT_TRUE(tree.Press("settings/music-toggle"));
  EXPECT_TRUE(music.Value());
  // Of the steps from the first press on, only two are told. The press turns the value on and
  // tells true, this call turns it off silently, setting false again is no change, and setting
  // true tells true. Both later presses are refused, so the list ends as true, true and the value
  // stays on.
  music.SetValueWithoutNotify(false);  // a view showing the model's state
  music.SetValue(false);               // already false: nothing
  music.SetValue(true);
  music.SetInteractable(false);
  EXPECT_FALSE(tree.Press("settings/music-toggle"));
  music.SetInteractable(true);
  settings.SetActive(false);
  EXPECT_FALSE(tree.Press("settings/music-toggle"));
  EXPECT_TRUE(music.Value());
  EXPECT_EQ(told, (std::vector<bool>{true, true}));
}

TEST(WidgetTree, ANewWidgetIsReportedWithItsWholeStateParentsFirst) {
  WidgetTree tree;
  Object& mine = tree.CreatePanel(tree.Root(), "mine", "12");
  Text& level = tree.Create<Text>(mine, "level-text");
  // Set before the first drain, so it belongs to the creation report: the text appears once,
  // already as "1/50", with no separate change from an empty value.
  level.SetText("1/50");
  Button& buy = tree.Create<Button>(mine, "buy-button");
  buy.SetInteractable(false);
  const std::vector<WidgetChange> changes = tree.TakeChanges();
  EXPECT_EQ(Describe(tree, changes),
            (std::vector<std::string>{
                "+mine-12", "mine-12 active=on", "mine-12 position", "mine-12 scale",
                "+mine-12/level-text", "mine-12/level-text active=on", "mine-12/level-text position",
                "mine-12/level-text scale", "mine-12/level-text text=1/50",
                "+mine-12/buy-button", "mine-12/buy-button active=on", "mine-12/buy-button position",
                "mine-12/buy-button scale", "mine-12/buy-button enabled=on",
                "mine-12/buy-button interactable=off"}));
  // The panel takes the first four entries, its creation followed by active, position and scale,
  // which puts the text's creation at index 4.
  const auto& creation = std::get<WidgetCreation>(changes[4].value);
  EXPECT_EQ(creation.kind, WidgetKind::Text);
  EXPECT_EQ(creation.parent, mine.Serial());
  EXPECT_EQ(creation.templateName, "mine");
  EXPECT_EQ(creation.instance, "12");
  EXPECT_EQ(creation.name, "level-text");
  // Nothing changed since: nothing reported.
  EXPECT_TRUE(tree.TakeChanges().empty());
  EXPECT_FALSE(tree.HasChanges());
}

TEST(WidgetTree, OnlyRealChangesAreReportedOncePerDrainWithTheLatestValue) {
  struct Case {
    const char* what;
    void (*act)(WidgetTree& tree);
    std::vector<std::string> reported;
  };
  const Case cases[] = {
      {"the value it already has", [](WidgetTree& t) {
         t.Get<Text>("mine-12/level-text").SetText("1/50");
         t.Get<Object>("screen").SetActive(true);
         t.Get<Button>("dialog/hire-button").SetEnabled(true);
       }, {}},
      {"changed and changed back in a frame: nothing", [](WidgetTree& t) {
         // Writes are compared with the value last drained, not with each other: from "1/50" to
         // "2/50" and back leaves nothing to send.
         t.Get<Text>("mine-12/level-text").SetText("2/50");
         t.Get<Text>("mine-12/level-text").SetText("1/50");
         t.Get<Object>("dialog").SetActive(false);
         t.Get<Object>("dialog").SetActive(true);
       }, {}},
      {"changed back, and another property changed for good", [](WidgetTree& t) {
         t.Get<Button>("dialog/hire-button").SetEnabled(false);
         t.Get<Button>("dialog/hire-button").SetInteractable(false);
         t.Get<Button>("dialog/hire-button").SetEnabled(true);
       }, {"dialog/hire-button interactable=off"}},
      {"twice in a frame: once, with the last value", [](WidgetTree& t) {
         t.Get<Text>("mine-12/level-text").SetText("2/50");
         t.Get<Text>("mine-12/level-text").SetText("3/50");
       }, {"mine-12/level-text text=3/50"}},
      {"in the order of the first change", [](WidgetTree& t) {
         // Widgets come in the order in which each was first touched, but within one widget the
         // properties have a fixed order. Interactable is set first here and enabled last, yet
         // enabled is reported ahead of it, and both come before the text.
         t.Get<Button>("dialog/hire-button").SetInteractable(false);
         t.Get<Text>("mine-12/level-text").SetText("2/50");
         t.Get<Button>("dialog/hire-button").SetEnabled(false);
       }, {"dialog/hire-button enabled=off", "dialog/hire-button interactable=off",
           "mine-12/level-text text=2/50"}},
      {"hiding a parent reports the parent's flag only", [](WidgetTree& t) {
         // The button inside keeps its own active flag, so a reader of the changes has to derive
         // that it is hidden from its parent.
         t.Get<Object>("dialog").SetActive(false);
       }, {"dialog active=off"}},
      {"a destroyed panel, once; its children go with it", [](WidgetTree& t) {
         // This pending text change must vanish with its widget, or the batch would name something
         // that is destroyed in the same batch.
         t.Get<Text>("mine-12/level-text").SetText("9/50");
         t.Destroy(t.Get<Object>("mine-12"));
       }, {"-mine-12"}},
      {"made and destroyed in one frame: nothing", [](WidgetTree& t) {
         // A creation that was never drained is cancelled by the destruction; not even a "-" entry
         // is left, since the reader never knew the widget.
         Object& hint = t.Create<Object>(t.Get<Object>("screen"), "hint");
         t.Destroy(hint);
       }, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    WidgetTree tree;
    Object& screen = tree.CreatePanel(tree.Root(), "screen");
    tree.Create<Text>(screen, "title");
    Object& dialog = tree.CreatePanel(tree.Root(), "dialog");
    tree.Create<Button>(dialog, "hire-button");
    Object& mine = tree.CreatePanel(tree.Root(), "mine", "12");
    tree.Create<Text>(mine, "level-text").SetText("1/50");
    // Makes the starting state count as already reported. Without it each case would also list
    // every creation.
    tree.TakeChanges();
    // Formed before the case runs, since one case destroys this panel. Drain can then name it only
    // by serial, and the loop below turns that back into a readable id.
    const std::string mineSerial = "#" + std::to_string(mine.Serial());
    c.act(tree);
    std::vector<std::string> reported = Drain(tree);
    for (std::string& line : reported) {
      if (line == "-" + mineSerial) line = "-mine-12";
    }
    EXPECT_EQ(reported, c.reported);
    EXPECT_TRUE(tree.TakeChanges().empty());
  }
}

TEST(WidgetTree, DestroyingTellsTheVisibleTheyAreHiddenAndForgetsTheirIds) {
  WidgetTree tree;
  Object& mine = tree.CreatePanel(tree.Root(), "mine", "3");
  Text& name = tree.Create<Text>(mine, "name-text");
  tree.AnnounceVisibility();
  VisibilityLog log;
  log.Watch(mine);
  log.Watch(name);
  // A weak pointer does not keep the text alive, so its expiry shows that destroying the panel
  // really released the child and did not merely unlink it.
  std::weak_ptr<Text> tracked = tree.Track(name);
  const std::uint32_t serial = mine.Serial();
  tree.Destroy(mine);
  EXPECT_EQ(log.lines, (std::vector<std::string>{"mine hidden", "name-text hidden"}));
  EXPECT_TRUE(tracked.expired());
  EXPECT_EQ(tree.Find("mine-3/name-text"), nullptr);
  // The id is free again.
  Object& again = tree.CreatePanel(tree.Root(), "mine", "3");
  // The id may be used again but the serial may not, so anything still holding the old serial
  // cannot reach the new panel by mistake.
  EXPECT_NE(again.Serial(), serial);
}

TEST(WidgetTree, PicturesTintsOpacityRectsAndScalesAreRecorded) {
  WidgetTree tree;
  Group& dialog = tree.CreatePanel<Group>(tree.Root(), "dialog");
  Image& icon = tree.Create<Image>(dialog, "icon");
  RawImage& backdrop = tree.Create<RawImage>(dialog, "backdrop");
  tree.TakeChanges();
  dialog.SetAlpha(0.5f);
  icon.SetPicture("CurrencyIcon");
  // Bytes become fractions of 255, so 77 gives 77 / 255, about 0.302, and the alpha of 0 stays 0.
  icon.SetTint(Color::FromBytes(77, 77, 77, 0));
  backdrop.SetRect(TextureRect{0.25f, 0.0f, 1.0f, 1.0f});
  // Set last but expected at index 1. The icon was touched before the backdrop, so all its changes
  // come first, and among them scale precedes the picture and the tint.
  icon.SetScale(Vector3{0.5f, 1.0f, 1.0f});
  std::vector<WidgetChange> changes = tree.TakeChanges();
  // Stops the test if the count is off, because the lines below index the vector directly. Five
  // setters on three widgets give five entries: one for the group, three for the icon and one for
  // the backdrop.
  ASSERT_EQ(changes.size(), 5u);
  EXPECT_EQ(std::get<float>(changes[0].value), 0.5f);
  EXPECT_EQ(changes[1].property, WidgetProperty::Scale);
  EXPECT_EQ(std::get<Vector3>(changes[1].value), (Vector3{0.5f, 1.0f, 1.0f}));
  EXPECT_EQ(std::get<std::string>(changes[2].value), "CurrencyIcon");
  EXPECT_EQ(std::get<Color>(changes[3].value), (Color{77 / 255.0f, 77 / 255.0f, 77 / 255.0f, 0.0f}));
  EXPECT_EQ(std::get<TextureRect>(changes[4].value), (TextureRect{0.25f, 0.0f, 1.0f, 1.0f}));
}

}  // namespace
}  // namespace tycoon
