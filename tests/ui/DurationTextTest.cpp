/*
 * Feeds seconds to DurationText and compares whole strings, with the templates taken from a small
 * in-memory table. A coming time is rounded up and a passed one down, so both directions are tried
 * on the same 7441 s. The second test builds the formatter before its words are loaded and expects
 * it to pick them up later.
 */
#include "ui/DurationText.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/MemoryStringTables.h"

namespace tycoon {
namespace {

StringTable Words() {
  return StringTable("StringLocalizationTable", "en",
                     {{"duration_seconds_key", "{0} s"},
                      {"duration_minutes_key", "{0} min {1} s"},
                      {"duration_hours_key", "{0} h {1} min"},
                      {"duration_day_key", "{0} day"},
                      {"duration_days_key", "{0} days"},
                      {"duration_in_key", "in {0}"},
                      {"duration_payback_key", "pays off in {0}"}});
}

TEST(DurationText, EachFormRoundsUpToItsLastUnit) {
  MemoryStringTables tables({Words()});
  DurationText words(tables);
  struct Case {
    long long seconds;
    const char* text;
  };
  // The values sit around the changes of form: 3599 still shows seconds and 3600 drops them, 86400
  // is one day and 86401 already two.
  const std::vector<Case> cases = {
      {0, "in 0 s"},
      {45, "in 45 s"},
      {60, "in 1 min 00 s"},
      {200, "in 3 min 20 s"},
      {3599, "in 59 min 59 s"},
      {3600, "in 1 h 00 min"},
      {7441, "in 2 h 05 min"},  // 2 h 04 min 01 s
      {7500, "in 2 h 05 min"},
      {86340, "in 23 h 59 min"},
      {86341, "in 1 day"},  // a minute up is a whole day
      {86400, "in 1 day"},
      {86401, "in 2 days"},
      {4 * 86400, "in 4 days"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(words.In(BigInteger(c.seconds)), c.text) << c.seconds;
  }
  EXPECT_EQ(words.Payback(BigInteger(32)), "pays off in 32 s");
  // A time that has passed is rounded down instead.
  EXPECT_EQ(words.FormatPassed(BigInteger(7441)), "2 h 04 min");
  EXPECT_EQ(words.FormatPassed(BigInteger(86401)), "1 day");
  // One second short of 11 days still reads as 10.
  EXPECT_EQ(words.FormatPassed(BigInteger(10 * 86400 + 86399)), "10 days");
  BigInteger huge = 1;
  // 10^40 is beyond 64 bits, so it is built up inside BigInteger.
  for (int i = 0; i < 40; ++i) huge *= 10;
  // 10^40 s is 10^40 / 86400 days, rounded up.
  EXPECT_EQ(words.Format(huge), "115740740740740740740740740740740741 days");
}

TEST(DurationText, IsEmptyUntilItsWordsArrive) {
  MemoryStringTables tables;
  DurationText words(tables);
  EXPECT_EQ(words.In(BigInteger(200)), "");
  tables.Load({Words()});
  // The same object answers now, so the earlier empty result must not be kept.
  EXPECT_EQ(words.In(BigInteger(200)), "in 3 min 20 s");
}

}  // namespace
}  // namespace tycoon
