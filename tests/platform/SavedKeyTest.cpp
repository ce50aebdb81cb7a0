/*
 * Checks how a declared key turns whatever a store holds into a usable value. A declaration
 * carries a name, a default and the limits of what it accepts; reading a value outside them gives
 * the default, logs a warning and notes the key in the store. The tables of cases put one stored
 * value into a fresh memory store, read it through the declaration and compare the result with the
 * traces left in the log and the store. Names of per-object keys are checked at the end.
 */
#include "platform/SavedKey.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <variant>
#include <vector>

#include "platform/testing/CapturingLog.h"
#include "platform/testing/MemoryKeyValueStore.h"

namespace tycoon {
namespace {

using Stored = std::variant<std::monostate, std::int32_t, std::string>;  // monostate: missing

// Writes whichever alternative the value holds. A monostate matches neither branch, so the key
// stays missing.
void Put(MemoryKeyValueStore& store, std::string_view key, const Stored& value) {
  if (const auto* number = std::get_if<std::int32_t>(&value)) store.SetInt(key, *number);
  if (const auto* text = std::get_if<std::string>(&value)) store.SetString(key, *text);
}

// Each row: a declaration, what the store holds, what it reads as, and whether it was unreadable
// (a warning naming the key, and a note in the store for the player's notice).
TEST(SavedKeyTest, AFlagOrACountReadsAsDeclaredOrAsItsDefault) {
  constexpr auto Max = std::numeric_limits<std::int32_t>::max();
  // After the name come the default, the lowest and the highest value. A stored 4 therefore reads
  // as 4 for this key, while 5 and -1 read as 0 and count as unreadable.
  const SavedKey step = SavedKey::Count("AcceleratorCounterKey", 0, 0, 4);
  const SavedKey level = SavedKey::Count("LevelKey", 1, 1, 1'000'000'000);
  const SavedKey counter = SavedKey::Count("GoldCounterKey", 0, 0, Max);
  const SavedKey flag = SavedKey::Flag("IsOpenedKey");
  struct Case {
    const char* what;
    SavedKey key;
    Stored stored;
    std::int32_t reads;
    bool unreadable;
  };
  const std::vector<Case> cases = {
      {"missing", step, {}, 0, false},
      {"in range", step, 3, 3, false},
      {"the top of the range", step, 4, 4, false},
      {"above the range", step, 5, 0, true},
      {"below the range", step, -1, 0, true},
      {"an integer as text", step, std::string("2"), 2, false},
      {"a text that is no integer", step, std::string("two"), 0, true},
      // 1.5 million digits: unreadable at once, never parsed as a big number.
      {"a counter of a million digits", step, std::string(1'500'000, '9'), 0, true},
      {"the lowest integer", counter, std::numeric_limits<std::int32_t>::min(), 0, true},
      {"a negative counter", counter, -3, 0, true},
      {"a level of 0", level, 0, 1, true},
      {"a level", level, 12, 12, false},
      // A flag may hold any integer; only 1 is yes.
      {"a flag of 2", flag, 2, 2, false},
      {"a flag that is no integer", flag, std::string("yes"), 0, true},
  };
  for (const Case& c : cases) {
    // Store and log are new for each row, so the counts below belong to this row alone.
    SCOPED_TRACE(c.what);
    MemoryKeyValueStore store;
    Put(store, c.key.Name(), c.stored);
    CapturingLog log;
    EXPECT_EQ(c.key.ReadInt(store, c.key.Name()), c.reads);
    EXPECT_EQ(store.UnreadableKeys().size(), c.unreadable ? 1u : 0u);
    const auto warnings = log.Texts(LogLevel::Warning);
    // An assertion that stops the test, because the check below takes the first warning and needs
    // it to exist.
    ASSERT_EQ(warnings.size(), c.unreadable ? 1u : 0u);
    if (c.unreadable) {
      EXPECT_NE(warnings[0].find(c.key.Name()), std::string::npos) << warnings[0];
    }
  }
}

TEST(SavedKeyTest, AnAmountIsAWholeNumberThatIsNeverNegativeAndHasBoundedDigits) {
  const SavedKey money = SavedKey::Amount("MoneyKey");
  // Two limits apply, the one for amounts and the one for reading big integers, and the smaller
  // decides. The rows below stand on either side of it: as many nines as the bound are accepted,
  // one more gives the default.
  const std::size_t bound = std::min(SavedKey::MaxAmountDigits, BigIntegerReadableDigits);
  struct Case {
    const char* what;
    Stored stored;
    std::string reads;
    bool unreadable;
  };
  // An accepted text comes back as it was stored, so "007" keeps its zeros. An empty text gives
  // the default of 10 like a missing key and is not counted as unreadable.
  const std::vector<Case> cases = {
      {"missing", {}, "10", false},
      {"empty", std::string(), "10", false},
      {"a whole number", std::string("34500000000000"), "34500000000000", false},
      {"leading zeros", std::string("007"), "007", false},
      {"an integer", 12, "12", false},
      {"negative", std::string("-1000000"), "10", true},
      {"not a number", std::string("12x"), "10", true},
      {"as many digits as may be", std::string(bound, '9'), std::string(bound, '9'), false},
      {"one digit more", std::string(bound + 1, '9'), "10", true},
      {"33 million digits", std::string(33'500'000, '9'), "10", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    MemoryKeyValueStore store;
    Put(store, "MoneyKey", c.stored);
    CapturingLog log;
    EXPECT_EQ(money.ReadAmountText(store, "MoneyKey", "10"), c.reads);
    EXPECT_EQ(store.UnreadableKeys(), c.unreadable ? std::vector<std::string>{"MoneyKey"}
                                                   : std::vector<std::string>{});
    EXPECT_EQ(log.Texts(LogLevel::Warning).size(), c.unreadable ? 1u : 0u);
  }
}

TEST(SavedKeyTest, AnUnreadableKeyIsNotedOnceHoweverOftenItIsRead) {
  const SavedKey step = SavedKey::Count("AcceleratorCounterKey", 0, 0, 4);
  MemoryKeyValueStore store;
  // 9 lies above the highest value of 4, so each of the three reads falls back to 0, yet the key
  // may appear in the list once.
  store.SetInt("AcceleratorCounterKey", 9);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(step.ReadInt(store, "AcceleratorCounterKey"), 0);
  store.SetString("MoneyKey", "-5");
  EXPECT_EQ(SavedKey::Amount("MoneyKey").ReadAmountText(store, "MoneyKey", "10"), "10");
  // The order of reading and alphabetical order give the same list here, so this does not tell
  // which of them the store keeps.
  EXPECT_EQ(store.UnreadableKeys(), (std::vector<std::string>{"AcceleratorCounterKey", "MoneyKey"}));
}

TEST(SavedKeyTest, AnObjectKeyIsTheNameFollowedByTheSaveIdInDecimal) {
  const SavedKey level = SavedKey::Count("LevelKey", 1, 1, 10).PerObject();
  EXPECT_TRUE(level.IsPerObject());
  EXPECT_EQ(level.For(2), "LevelKey2");
  // The id is appended even if it is 0 and even if the key was not marked as per object. A digit
  // inside the name stays where it is, and a negative id keeps its sign.
  EXPECT_EQ(SavedKey::Flag("LockLevelStatusKey").For(0), "LockLevelStatusKey0");
  EXPECT_EQ(SavedKey::Flag("IsUpgraded1Key").For(12), "IsUpgraded1Key12");
  EXPECT_EQ(SavedKey::Amount("IncomeKey").For(-3), "IncomeKey-3");
}

}  // namespace
}  // namespace tycoon
