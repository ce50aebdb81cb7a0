/*
 * Turns a count of seconds into localized text, in seconds, minutes, hours or days by size. The
 * constructor asks for the word patterns, and until the last of them has arrived the formatting
 * methods return empty text. Format rounds a begun minute or day up, FormatPassed rounds it down,
 * and In, Payback and Until wrap the result of Format.
 */
#include "ui/DurationText.h"

#include "economy/PurchaseTimes.h"
#include "numerics/IntegerDivision.h"

namespace tycoon {
namespace {

// Pads to two places: 5 gives "05", 12 stays "12".
std::string TwoDigits(long long value) {
  std::string text = std::to_string(value);
  if (text.size() < 2) text.insert(0, 1, '0');
  return text;
}

// Whole units in the seconds, the last one counted when begun if rounding up.
BigInteger Units(const BigInteger& seconds, long long unit, bool up) {
  BigInteger quotient, remainder;
  IntegerDivision::DivRem(seconds, BigInteger(unit), quotient, remainder);
  // 3601 seconds in units of 60 give 60 with 1 left over: 61 when rounding up, else 60.
  if (up && !remainder.is_zero()) quotient += 1;
  return quotient;
}

}  // namespace

DurationText::DurationText(StringTables& tables) {
  const std::array<std::string_view, WordCount> keys = {SecondsKey, MinutesKey, HoursKey, DayKey,
                                                         DaysKey,    InKey,      PaybackKey};
  for (std::size_t i = 0; i < keys.size(); ++i) {
    // The callback keeps this, so the object must stay in place for as long as a text can arrive.
    // The keys' order must match the indexes used on _words.
    tables.Lookup(TableName, keys[i], [this, i](const std::string& text) {
      _words[i] = text;
      ++_version;
    });
  }
}

bool DurationText::Ready() const {
  for (const auto& word : _words) {
    if (!word) return false;
  }
  return true;
}

std::string DurationText::Fill(std::string_view pattern, std::string_view first,
                               std::string_view second) {
  std::string text(pattern);
  for (const auto& [mark, value] : {std::pair{std::string_view("{0}"), first},
                                     std::pair{std::string_view("{1}"), second}}) {
    const std::size_t at = text.find(mark);
    // Replaces the first occurrence of each mark; a pattern without the mark is left as it is.
    if (at != std::string::npos) text.replace(at, mark.size(), value);
  }
  return text;
}

std::string DurationText::Format(const BigInteger& seconds) const { return Format(seconds, true); }

std::string DurationText::FormatPassed(const BigInteger& seconds) const {
  return Format(seconds, false);
}

std::string DurationText::Format(const BigInteger& seconds, bool up) const {
  if (!Ready()) return {};
  if (seconds < 60) {
    // Negative counts read as 0.
    return Fill(*_words[Seconds], std::to_string(seconds < 0 ? 0 : seconds.convert_to<long long>()));
  }
  if (seconds < 3600) {
    const long long s = seconds.convert_to<long long>();
    return Fill(*_words[Minutes], std::to_string(s / 60), TwoDigits(s % 60));
  }
  const BigInteger minutes = Units(seconds, 60, up);
  // The rounded minutes are tested, so 86341 seconds round up to 1440 and go on to read as 1 day,
  // never as 24 hours; rounded down they are 1439, shown as 23 and 59.
  if (minutes < 24 * 60) {
    const long long m = minutes.convert_to<long long>();
    return Fill(*_words[Hours], std::to_string(m / 60), TwoDigits(m % 60));
  }
  // Counted from the seconds again, so rounding happens once: 86401 gives 2 days up, 1 down.
  const BigInteger days = Units(seconds, 86400, up);
  return Fill(days == 1 ? *_words[Day] : *_words[Days], days.str());
}

std::string DurationText::In(const BigInteger& seconds) const {
  // Checked before the pattern is dereferenced, which Format's own check would come too late for.
  if (!Ready()) return {};
  return Fill(*_words[In_], Format(seconds));
}

std::string DurationText::Payback(const BigInteger& seconds) const {
  if (!Ready()) return {};
  return Fill(*_words[Payback_], Format(seconds));
}

std::string DurationText::Until(const BigRational& price, const BigRational& money,
                                const BigRational& perSecond) const {
  const std::optional<BigInteger> seconds = PurchaseTimes::SecondsToAfford(price, money, perSecond);
  // No answer and a wait of zero both give empty text, so no "in 0 seconds" appears.
  if (!seconds || seconds->is_zero()) return {};
  return In(*seconds);
}

}  // namespace tycoon
