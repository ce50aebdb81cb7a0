// Once per start the player hears that part of the save could not be read and was reset; a
// save that reads whole says nothing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/GameDriver.h"

namespace tycoon::testing {
namespace {

TEST(SaveResetNoticeTest, AnUnreadablePartOfTheSaveIsToldOncePerStart) {
  struct Case {
    const char* what;
    std::function<void(KeyValueStore&)> seed;
    std::vector<bool> told;
  };
  const std::vector<Case> cases = {
      {"a save that reads whole", [](KeyValueStore& s) { s.SetString("MoneyKey", "500"); }, {}},
      {"a negative balance", [](KeyValueStore& s) { s.SetString("MoneyKey", "-1000000"); }, {false}},
      {"two unreadable keys", [](KeyValueStore& s) {
         s.SetString("GoldKey", "-5");
         s.SetInt("AcceleratorCounterKey", 9);
       }, {false}},
      {"a level out of range", [](KeyValueStore& s) { s.SetInt("LevelKey1", 0); }, {false}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    GameDriver game(c.seed);
    game.Frames(3);
    EXPECT_EQ(game.App().saveResets, c.told);
  }
}

}  // namespace
}  // namespace tycoon::testing
