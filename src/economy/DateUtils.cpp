#include "economy/DateUtils.h"

#include <algorithm>
#include <cstdio>

#include "engine/Log.h"

namespace tycoon {
namespace {

constexpr std::int64_t SecondsPerDay = 86'400;

// Days since 1970-01-01 of a date in the proleptic Gregorian calendar; eras of 400 years keep
// the arithmetic exact for dates before the epoch too.
std::int64_t DaysFromCivil(std::int64_t year, unsigned month, unsigned day) {
  year -= month <= 2 ? 1 : 0;
  const std::int64_t era = (year >= 0 ? year : year - 399) / 400;
  const auto yearOfEra = static_cast<unsigned>(year - era * 400);
  const unsigned shiftedMonth = month > 2 ? month - 3 : month + 9;  // March is 0
  const unsigned dayOfYear = (153 * shiftedMonth + 2) / 5 + day - 1;
  const unsigned dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
  return era * 146'097 + static_cast<std::int64_t>(dayOfEra) - 719'468;
}

struct CivilDate {
  std::int64_t year;
  unsigned month;
  unsigned day;
};

CivilDate CivilFromDays(std::int64_t days) {
  days += 719'468;
  const std::int64_t era = (days >= 0 ? days : days - 146'096) / 146'097;
  const auto dayOfEra = static_cast<unsigned>(days - era * 146'097);
  const unsigned yearOfEra =
      (dayOfEra - dayOfEra / 1460 + dayOfEra / 36'524 - dayOfEra / 146'096) / 365;
  const unsigned dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
  const unsigned shiftedMonth = (5 * dayOfYear + 2) / 153;
  const unsigned day = dayOfYear - (153 * shiftedMonth + 2) / 5 + 1;
  const unsigned month = shiftedMonth < 10 ? shiftedMonth + 3 : shiftedMonth - 9;
  const std::int64_t year = static_cast<std::int64_t>(yearOfEra) + era * 400 + (month <= 2 ? 1 : 0);
  return {year, month, day};
}

bool IsLeapYear(std::int64_t year) {
  return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

unsigned DaysInMonth(std::int64_t year, unsigned month) {
  static constexpr unsigned days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return month == 2 && IsLeapYear(year) ? 29 : days[month - 1];
}

std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
  const std::int64_t q = a / b;
  return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

// Reads exactly `count` decimal digits at `at`.
std::optional<unsigned> Digits(std::string_view text, std::size_t at, std::size_t count) {
  unsigned value = 0;
  for (std::size_t i = at; i < at + count; ++i) {
    const char c = text[i];
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + static_cast<unsigned>(c - '0');
  }
  return value;
}

const std::int64_t FirstWritableSecond = DaysFromCivil(1, 1, 1) * SecondsPerDay;
const std::int64_t LastWritableSecond = DaysFromCivil(9999, 12, 31) * SecondsPerDay + SecondsPerDay - 1;

}  // namespace

void DateUtils::SetDateTime(KeyValueStore& store, std::string_view key, UtcTime t) {
  store.SetString(key, FormatDateTime(t));
}

UtcTime DateUtils::GetDateTime(const KeyValueStore& store, std::string_view key,
                               UtcTime defaultValue) {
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
  std::int64_t seconds = FloorDiv(t.time_since_epoch().count(), 1000);
  seconds = std::clamp(seconds, FirstWritableSecond, LastWritableSecond);
  const std::int64_t days = FloorDiv(seconds, SecondsPerDay);
  const std::int64_t secondOfDay = seconds - days * SecondsPerDay;
  const CivilDate date = CivilFromDays(days);
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%04d-%02u-%02u %02d:%02d:%02dZ",
                static_cast<int>(date.year), date.month, date.day,
                static_cast<int>(secondOfDay / 3600), static_cast<int>(secondOfDay % 3600 / 60),
                static_cast<int>(secondOfDay % 60));
  return buffer;
}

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
  if (*year < 1 || *month < 1 || *month > 12 || *day < 1 || *day > DaysInMonth(*year, *month) ||
      *hour > 23 || *minute > 59 || *second > 59) {
    return std::nullopt;
  }
  const std::int64_t seconds = DaysFromCivil(*year, *month, *day) * SecondsPerDay +
                               *hour * 3600 + *minute * 60 + *second;
  return UtcTime{std::chrono::milliseconds{seconds * 1000}};
}

}  // namespace tycoon
