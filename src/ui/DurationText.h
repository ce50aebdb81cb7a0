#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "numerics/BigInteger.h"
#include "numerics/BigRational.h"
#include "platform/StringTables.h"

namespace tycoon {

// Whole seconds as a player reads them, in the player's language: "45 s", "3 min 20 s",
// "2 h 05 min", "4 days". Each form is rounded up to its last unit (2 h 04 min 30 s reads
// 2 h 05 min), so that a time shown is never earlier than the true one. The words come from the
// string table, looked up once; until they arrive every text is empty.
//
//   DurationText words(tables);
//   words.In(BigInteger(200));       // "in 3 min 20 s"
//   words.Payback(BigInteger(7500)); // "pays off in 2 h 05 min"
class DurationText {
 public:
  static constexpr std::string_view TableName = "StringLocalizationTable";
  // Patterns with {0} (and {1}) for the numbers.
  static constexpr std::string_view SecondsKey = "duration_seconds_key";
  static constexpr std::string_view MinutesKey = "duration_minutes_key";
  static constexpr std::string_view HoursKey = "duration_hours_key";
  static constexpr std::string_view DayKey = "duration_day_key";
  static constexpr std::string_view DaysKey = "duration_days_key";
  static constexpr std::string_view InKey = "duration_in_key";
  static constexpr std::string_view PaybackKey = "duration_payback_key";

  explicit DurationText(StringTables& tables);
  DurationText(const DurationText&) = delete;
  DurationText& operator=(const DurationText&) = delete;

  bool Ready() const;
  // Counts the words' arrivals, so that a text kept by a caller is known to be in today's words.
  std::uint64_t Version() const { return _version; }
  std::string Format(const BigInteger& seconds) const;
  // The same forms rounded down: a time that has passed ("away for 2 h 05 min").
  std::string FormatPassed(const BigInteger& seconds) const;
  std::string In(const BigInteger& seconds) const;
  std::string Payback(const BigInteger& seconds) const;
  // "in ..." until the money pays the price at this income per second; empty when it pays it
  // now or when no income comes in.
  std::string Until(const BigRational& price, const BigRational& money,
                    const BigRational& perSecond) const;

  // {0} and {1} of a pattern replaced, each once.
  static std::string Fill(std::string_view pattern, std::string_view first,
                          std::string_view second = {});

 private:
  std::string Format(const BigInteger& seconds, bool up) const;
  enum Word { Seconds, Minutes, Hours, Day, Days, In_, Payback_, WordCount };
  std::array<std::optional<std::string>, WordCount> _words;
  std::uint64_t _version = 0;
};

}  // namespace tycoon
