/*
 * Checks that localized text reaches its widget whether the string tables are loaded before the
 * lookup or after it. A lookup made too early waits in MemoryStringTables, and Load completes the
 * waiting ones before it returns, so the tests can check the result right away. The last test
 * leaves the localizer out and checks the order of the queue itself.
 */
#include "toolkit/StringLocalizer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/MemoryStringTables.h"
#include "toolkit/WidgetTree.h"

namespace tycoon {
namespace {

// The localizer is given only a key, so the table name here has to be the one it looks in.
std::vector<StringTable> English() {
  return {StringTable("StringLocalizationTable", "en",
                      {{"click_key", "Tap to mine"}, {"max_key", "Running"}})};
}

struct Fixture {
  // Declared first because panel and time are references to objects made in this tree, and members
  // are initialized in order.
  WidgetTree tree;
  Object& panel = tree.CreatePanel(tree.Root(), "mine", "1");
  Text& time = tree.Create<Text>(panel, "time-text");
};

TEST(StringLocalizer, WritesWhenTheTableIsThereOrWhenItArrives) {
  struct Case {
    const char* what;
    bool loadedFirst;
    void (*between)(Fixture& f, StringLocalizer& localizer);  // after the first lookup, before the load
    std::string shown;
  };
  // The middle rows settle who wins when a field is written again while its lookup waits: the
  // latest request does. In the fifth, the direct "00:59" overrides click_key, yet max_key, asked
  // after it, still lands.
  const Case cases[] = {
      {"loaded: at once", true, nullptr, "Tap to mine"},
      {"not loaded: when it arrives", false, nullptr, "Tap to mine"},
      {"a later direct write stays", false,
       [](Fixture& f, StringLocalizer&) { f.time.SetText("00:59"); }, "00:59"},
      {"a later lookup lands after the earlier one", false,
       [](Fixture& f, StringLocalizer& l) { l.SetStringByKey("max_key", f.time); }, "Running"},
      {"a lookup asked after a direct write lands", false,
       [](Fixture& f, StringLocalizer& l) {
         f.time.SetText("00:59");
         l.SetStringByKey("max_key", f.time);
       }, "Running"},
      {"a key the table lacks shows the key", true,
       [](Fixture& f, StringLocalizer& l) { l.SetStringByKey("nothing_key", f.time); }, "nothing_key"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Fixture f;
    MemoryStringTables tables;
    if (c.loadedFirst) tables.Load(English());
    StringLocalizer localizer(tables);
    localizer.SetStringByKey("click_key", f.time);
    if (!c.loadedFirst) {
      // Until the table arrives the field stays empty; the key is not shown in the meantime.
      EXPECT_EQ(f.time.Content(), "");
    }
    if (c.between != nullptr) c.between(f, localizer);
    if (!c.loadedFirst) tables.Load(English());
    EXPECT_EQ(f.time.Content(), c.shown);
    // No lookup may be left waiting, not even one whose text was overtaken.
    EXPECT_EQ(tables.PendingCount(), 0u);
  }
}

TEST(StringLocalizer, AFieldGoneBeforeItsTextArrivesGetsNothingAndTheOthersStillDo) {
  Fixture f;
  Text& name = f.tree.Create<Text>(f.panel, "name-text");
  Object& dialog = f.tree.CreatePanel(f.tree.Root(), "screen-dialog");
  Text& gone = f.tree.Create<Text>(dialog, "dialog-text");
  MemoryStringTables tables;
  StringLocalizer localizer(tables);
  localizer.SetStringByKey("click_key", gone);
  localizer.SetStringByKey("max_key", name);
  // Takes dialog-text down with its panel while its lookup waits, so gone must not be touched from
  // here on. Its lookup was asked first, which shows that skipping it does not hold up the next.
  f.tree.Destroy(dialog);
  tables.Load(English());
  EXPECT_EQ(name.Content(), "Running");
}

TEST(StringLocalizer, LookupsCompleteInTheOrderAskedEvenWhenACompletionAsksAnother) {
  MemoryStringTables tables;
  std::vector<std::string> done;
  tables.Lookup("StringLocalizationTable", "click_key", [&](const std::string& text) {
    done.push_back(text);
    // Asked while the queue is being emptied: after everything asked before it.
    tables.Lookup("StringLocalizationTable", "max_key",
                  [&](const std::string& t) { done.push_back("nested " + t); });
  });
  tables.Lookup("StringLocalizationTable", "max_key",
                [&](const std::string& text) { done.push_back(text); });
  // Completes click_key first, which queues the nested lookup behind the max_key already waiting;
  // hence "Running" comes before "nested Running".
  tables.Load(English());
  EXPECT_EQ(done, (std::vector<std::string>{"Tap to mine", "Running", "nested Running"}));
}

}  // namespace
}  // namespace tycoon
