/*
 * Converts UTC times to and from the fixed text kept in the key-value store, and writes a number
 * of seconds as hours, minutes and seconds. FormatDateTime and ParseDateTime must agree on the
 * layout, since one reads what the other stored. Fractions of a second are lost in the text.
 */
#include "economy/DateUtils.h"

#include <algorithm>
#include <chrono>
#include <cstdio>

#include "engine/Log.h"

namespace tycoon {
namespace {

// Reads exactly `count` decimal digits at `at`.
std::optional<unsigned> Digits(std::string_view text, std::size_t at, std::size_t count) {
  // The caller must have checked the length, as the index is not tested here. Signs and spaces are
  // refused like any other non-digit.
  unsigned value = 0;
  for (std::size_t i = at; i < at + count; ++i) {
    const char c = text[i];
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + static_cast<unsigned>(c - '0');
  }
  return value;
}

using std::chrono::sys_days;
using std::chrono::sys_seconds;

// These bounds keep the year at four digits, and so the text at the 20 characters ParseDateTime
// demands.
constexpr sys_seconds FirstWritable = sys_days{std::chrono::year{1} / 1 / 1};
constexpr sys_seconds LastWritable =
    sys_days{std::chrono::year{9999} / 12 / 31} + std::chrono::days{1} - std::chrono::seconds{1};

}  // namespace

void DateUtils::SetDateTime(KeyValueStore& store, std::string_view key, UtcTime t) {
  store.SetString(key, FormatDateTime(t));
}

UtcTime DateUtils::GetDateTime(const KeyValueStore& store, std::string_view key,
                               UtcTime defaultValue) {
  // A missing key gives the default silently; a text that is present but unreadable is also
  // logged.
  if (!store.HasKey(key)) return defaultValue;
  if (auto parsed = ParseDateTime(store.GetString(key, ""))) return *parsed;
  std::string line = "[DateUtils] ";
  line += key;
  line += " does not hold a date-time; using the default";
  Log::Warning(line);
  return defaultValue;
}

std::string DateUtils::FormatSeconds(std::int32_t total) {
  // 64 bits, so that the smallest int has a magnitude too; negative parts keep their sign, as
  // truncating division gives them.
  const std::int64_t value = total;
  // 3725 gives 1, 2, 5 and "01:02:05"; -3725 gives "-01:-02:-05". Hours do not wrap into days, so
  // 90000 is "25:00:00".
  const std::int64_t parts[] = {value / 3600, (value % 3600) / 60, value % 60};
  std::string text;
  for (std::size_t i = 0; i < 3; ++i) {
    if (i > 0) text += ':';
    const std::int64_t part = parts[i];
    if (part < 0) text += '-';
    const std::string digits = std::to_string(part < 0 ? -part : part);
    if (digits.size() < 2) text += '0';
    text += digits;
  }
  return text;
}

std::string DateUtils::FormatDateTime(UtcTime t) {
  // Rounds down, not toward zero, so times before 1970 also go to the second they lie in.
  const sys_seconds second =
      std::clamp(std::chrono::floor<std::chrono::seconds>(t), FirstWritable, LastWritable);
  // Flooring to the day leaves a time of day from 0 to 86399 seconds, even before 1970.
  const sys_days day = std::chrono::floor<std::chrono::days>(second);
  const std::chrono::year_month_day date{day};
  const std::chrono::hh_mm_ss time{second - day};
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%04d-%02u-%02u %02d:%02d:%02dZ",
                static_cast<int>(date.year()), static_cast<unsigned>(date.month()),
                static_cast<unsigned>(date.day()), static_cast<int>(time.hours().count()),
                static_cast<int>(time.minutes().count()), static_cast<int>(time.seconds().count()));
  return buffer;
}

// The length test comes first and short-circuits, so the separator checks and Digits stay inside
// the text.
std::optional<UtcTime> DateUtils::ParseDateTime(std::string_view text) {
  // yyyy-MM-dd HH:mm:ssZ
  if (text.size() != 20 || text[4] != '-' || text[7] != '-' || text[10] != ' ' ||
      text[13] != ':' || text[16] != ':' || text[19] != 'Z') {
    return std::nullopt;
  }
  const auto year = Digits(text, 0, 4);
  const auto month = Digits(text, 5, 2);
  const auto day = Digits(text, 8, 2);
  const auto hour = Digits(text, 11, 2);
  const auto minute = Digits(text, 14, 2);
  const auto second = Digits(text, 17, 2);
  if (!year || !month || !day || !hour || !minute || !second) return std::nullopt;
  const std::chrono::year_month_day date{std::chrono::year{static_cast<int>(*year)},
                                         std::chrono::month{*month}, std::chrono::day{*day}};
  // The calendar check refuses days such as 2023-02-29 before the conversion to sys_days. Year 0
  // needs its own test because chrono accepts it, and a leap second written as 60 is refused.
  if (*year < 1 || !date.ok() || *hour > 23 || *minute > 59 || *second > 59) return std::nullopt;
  return UtcTime{sys_days{date} + std::chrono::hours{*hour} + std::chrono::minutes{*minute} +
                 std::chrono::seconds{*second}};
}

}  // namespace tycoon
