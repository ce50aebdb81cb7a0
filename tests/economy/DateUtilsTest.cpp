/*
 * Checks the conversion of UTC times to and from the saved text pattern, its use over a key-value
 * store, and the clock-style text for a count of seconds. Expected times are built by At from the
 * standard calendar, so the code under test is compared with independent arithmetic. The store
 * tests go through SetDateTime and GetDateTime and watch the log, because a missing key must stay
 * quiet while an unreadable value must give the fallback and one warning.
 */
#include "economy/DateUtils.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "economy/SaveKeys.h"
#include "platform/testing/CapturingLog.h"
#include "platform/testing/MemoryKeyValueStore.h"

namespace tycoon {
namespace {

using namespace std::chrono;

// The standard library's calendar (native only) checks our own civil-date arithmetic.
UtcTime At(int y, unsigned mo, unsigned d, int h = 0, int mi = 0, int s = 0, int ms = 0) {
  // The standard calendar also covers year 0 and year 10000, so the cases can step just outside
  // the range that the pattern can write.
  const sys_days date = year{y} / month{mo} / day{d};
  return UtcTime{duration_cast<milliseconds>(date.time_since_epoch()) + hours{h} + minutes{mi} +
                 seconds{s} + milliseconds{ms}};
}

TEST(DateUtils, WritesTheSortablePatternWithWholeSeconds) {
  struct Case {
    UtcTime time;
    const char* text;
  };
  // Fractions are cut towards the past, not towards zero. The last millisecond of 1969 is -1 ms
  // from the epoch, and cutting towards zero would print 1970-01-01 00:00:00Z instead of
  // 1969-12-31 23:59:59Z.
  const Case cases[] = {
      {At(2024, 3, 5, 7, 8, 9), "2024-03-05 07:08:09Z"},
      {At(2024, 3, 5, 12, 0, 5, 900), "2024-03-05 12:00:05Z"},
      {At(1970, 1, 1), "1970-01-01 00:00:00Z"},
      {At(1969, 12, 31, 23, 59, 59, 999), "1969-12-31 23:59:59Z"},
      {At(2024, 2, 29, 23, 59, 59), "2024-02-29 23:59:59Z"},
      {At(2000, 2, 29), "2000-02-29 00:00:00Z"},
      {At(1900, 3, 1), "1900-03-01 00:00:00Z"},
      {At(2100, 12, 31, 23, 59, 59), "2100-12-31 23:59:59Z"},
      {At(1, 1, 1), "0001-01-01 00:00:00Z"},
      {At(9999, 12, 31, 23, 59, 59, 999), "9999-12-31 23:59:59Z"},
      // Beyond the four-digit years: the nearest end, so that the text still reads back.
      {At(0, 12, 31, 23, 59, 59), "0001-01-01 00:00:00Z"},
      {At(10000, 1, 1), "9999-12-31 23:59:59Z"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(DateUtils::FormatDateTime(c.time), c.text);
  }
}

TEST(DateUtils, EveryWrittenTimeReadsBackToItsWholeSecond) {
  // Every 97 hours and a few seconds across the whole four-digit range: each weekday, hour and
  // month end comes by, and the standard calendar gives the expected text.
  const UtcTime first = At(1, 1, 1);
  const UtcTime last = At(9999, 12, 31, 23, 59, 59);
  // 97 hours are four days and one hour, so each step shifts the weekday and the hour together.
  // The odd 501 milliseconds give the times changing fractions, which the written text has to
  // drop.
  for (UtcTime t = first; t <= last; t += hours{97} + seconds{13} + milliseconds{501}) {
    const std::string text = DateUtils::FormatDateTime(t);
    const auto back = DateUtils::ParseDateTime(text);
    // An ASSERT ends the test at the first bad time; the loop makes some 900 thousand passes, and
    // the next line may read the result only if it holds a value.
    ASSERT_TRUE(back.has_value()) << text;
    // floor rounds down before 1970 as well, where the counts are negative, so it matches the cut
    // that the writer makes.
    ASSERT_EQ(*back, floor<seconds>(t)) << text;
    const auto date = floor<days>(t);
    const year_month_day ymd{date};
    const hh_mm_ss clock{floor<seconds>(t) - date};
    char expected[32];
    // The text has 20 characters and a closing NUL, which fits the buffer of 32 for all four-digit
    // years.
    std::snprintf(expected, sizeof expected, "%04d-%02u-%02u %02d:%02d:%02dZ",
                  static_cast<int>(ymd.year()), static_cast<unsigned>(ymd.month()),
                  static_cast<unsigned>(ymd.day()), static_cast<int>(clock.hours().count()),
                  static_cast<int>(clock.minutes().count()),
                  static_cast<int>(clock.seconds().count()));
    ASSERT_EQ(text, expected);
  }
}

TEST(DateUtils, ReadsOnlyTheExactPattern) {
  EXPECT_EQ(DateUtils::ParseDateTime("2024-03-05 07:08:09Z"), At(2024, 3, 5, 7, 8, 9));
  EXPECT_EQ(DateUtils::ParseDateTime("2000-02-29 23:59:59Z"), At(2000, 2, 29, 23, 59, 59));
  EXPECT_EQ(DateUtils::ParseDateTime("0001-01-01 00:00:00Z"), At(1, 1, 1));

  // In the last entry the literal is split after the escapes, because a hex escape takes in every
  // hex digit that follows it, and the 024 of the year would become part of it.
  const char* rejected[] = {
      "",
      "garbage",
      "2024-03-05 07:08:09",        // no Z
      "2024-03-05 07:08:09z",       // the letter is upper case
      "2024-03-05T07:08:09Z",       // ISO separator
      " 2024-03-05 07:08:09Z",      // no surrounding blanks
      "2024-03-05 07:08:09Z ",
      "2024-03-05 07:08:09Z\n",
      "2024-03-05 07:08:09.5Z",     // no fractions
      "2024-03-05 07:08:09+00:00",
      "2024-3-05 07:08:09Z",        // two-digit fields only
      "2024-03-05 7:08:09Z",
      "+024-03-05 07:08:09Z",
      "-024-03-05 07:08:09Z",
      "2024-03-05 07:08:0aZ",
      "2024/03/05 07:08:09Z",
      "0000-01-01 00:00:00Z",       // no year 0
      "2024-00-10 00:00:00Z",
      "2024-13-01 00:00:00Z",
      "2024-01-00 00:00:00Z",
      "2024-01-32 00:00:00Z",
      "2024-04-31 00:00:00Z",
      "2023-02-29 00:00:00Z",       // not leap years
      "1900-02-29 00:00:00Z",
      "2024-02-30 00:00:00Z",
      "2024-03-05 24:00:00Z",
      "2024-03-05 23:60:00Z",
      "2024-03-05 23:59:60Z",       // no leap seconds
      "\xef\xbc\x92" "024-03-05 07:08:09Z",  // a full-width digit
  };
  // These texts are passed as plain C strings, whose length ends at the first NUL. The case with a
  // NUL inside therefore needs its own check below, with the length 21 given: 20 pattern
  // characters and the NUL.
  for (const char* text : rejected) {
    EXPECT_FALSE(DateUtils::ParseDateTime(text).has_value()) << '"' << text << '"';
  }
  // A NUL inside the text must not end it early.
  EXPECT_FALSE(DateUtils::ParseDateTime(std::string_view("2024-03-05 07:08:09Z\0", 21)));
}

class DateUtilsStoreTest : public ::testing::Test {
 protected:
  MemoryKeyValueStore store;
  CapturingLog log;
  // No test stores this time, so getting it back proves that the default was used and not a stored
  // value.
  const UtcTime fallback = At(2030, 1, 2, 3, 4, 5);
};

TEST_F(DateUtilsStoreTest, SetThenGetKeepsTheWholeSecond) {
  DateUtils::SetDateTime(store, SaveKeys::TimeKey, At(2024, 3, 5, 12, 0, 5, 900));
  EXPECT_EQ(store.GetString(SaveKeys::TimeKey, ""), "2024-03-05 12:00:05Z");
  EXPECT_EQ(DateUtils::GetDateTime(store, SaveKeys::TimeKey, fallback), At(2024, 3, 5, 12, 0, 5));
  EXPECT_TRUE(log.Lines().empty());
}

TEST_F(DateUtilsStoreTest, MissingKeyGivesTheDefaultQuietly) {
  EXPECT_EQ(DateUtils::GetDateTime(store, SaveKeys::GoldCounterDateKey, fallback), fallback);
  EXPECT_TRUE(log.Lines().empty());
}

TEST_F(DateUtilsStoreTest, ABadStoredValueCountsAsMissingWithOneWarningNamingTheKey) {
  const char* garbage[] = {"", "garbage", "2024-02-30 00:00:00Z", "2024-03-05 07:08:09",
                           "'; DROP TABLE x; --"};
  for (const char* text : garbage) {
    // The log is emptied on each pass, since the check below expects exactly one line for the
    // current text.
    log.Clear();
    store.SetString(SaveKeys::AcceleratorCounterDateKey, text);
    EXPECT_EQ(DateUtils::GetDateTime(store, SaveKeys::AcceleratorCounterDateKey, fallback),
              fallback)
        << text;
    const auto lines = log.Lines();
    ASSERT_EQ(lines.size(), 1u) << text;
    EXPECT_EQ(lines[0].level, LogLevel::Warning);
    EXPECT_NE(lines[0].text.find("AcceleratorCounterDateKey"), std::string::npos);
  }

  // An integer under a date key is no date-time either.
  log.Clear();
  store.SetInt(SaveKeys::TimeKey, 20240305);
  EXPECT_EQ(DateUtils::GetDateTime(store, SaveKeys::TimeKey, fallback), fallback);
  // Together the two counts say that a single line was logged and that it is the one about
  // TimeKey.
  EXPECT_EQ(log.Count("TimeKey"), 1u);
  EXPECT_EQ(log.Lines().size(), 1u);

  // A good write mends it.
  DateUtils::SetDateTime(store, SaveKeys::TimeKey, At(2024, 3, 5));
  // The text written by SetDateTime replaces the integer that stood under the same key, so the
  // read succeeds again.
  EXPECT_EQ(DateUtils::GetDateTime(store, SaveKeys::TimeKey, fallback), At(2024, 3, 5));
}

TEST(DateUtils, FormatsSecondsAsHoursMinutesSecondsWithoutWrapping) {
  struct Case {
    std::int32_t seconds;
    const char* text;
  };
  // Hours are not folded into days and may grow past two digits: 86400 gives 24:00:00 and 360000
  // gives 100:00:00. The largest 32-bit value splits into 596523 hours (2147482800 seconds) and a
  // rest of 847 seconds, which is 14:07.
  const Case cases[] = {
      {0, "00:00:00"},       {1, "00:00:01"},       {59, "00:00:59"},
      {60, "00:01:00"},      {3599, "00:59:59"},    {3600, "01:00:00"},
      {7199, "01:59:59"},    {86399, "23:59:59"},   {86400, "24:00:00"},
      {359999, "99:59:59"},  {360000, "100:00:00"}, {2147483647, "596523:14:07"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(DateUtils::FormatSeconds(c.seconds), c.text) << c.seconds;
  }
}

}  // namespace
}  // namespace tycoon
