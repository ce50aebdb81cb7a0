/*
 * Converts between big integers and plain decimal text, checking every character before Boost's
 * constructor sees the digits.
 */
#include "numerics/WholeNumberText.h"

namespace tycoon {

std::optional<BigInteger> WholeNumberText::Parse(std::string_view text) {
  bool negative = false;
  if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  if (text.empty()) return std::nullopt;
  for (char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
  }
  // Leading zeros would make Boost read the digits as octal.
  const auto first = text.find_first_not_of('0');
  // Only zeros were given, so "000" is 0 here; stripping them would leave no digits. Otherwise
  // "-007" goes on as "7" and is negated at the end.
  if (first == std::string_view::npos) return BigInteger(0);
  text.remove_prefix(first);
  BigInteger value{std::string(text)};
  return negative ? BigInteger(-value) : value;
}

std::string WholeNumberText::Format(const BigInteger& value) { return value.str(); }

}  // namespace tycoon
