/*
 * Writes an integer as decimal text by first turning the format into a minimum digit count, then
 * padding, translating and signing the magnitude's digits.
 */
#include "numerics/BigIntegerFormatter.h"

#include "numerics/InvalidArgumentError.h"

namespace tycoon {

namespace {

// The minimum digit count a format asks for (0 when none); fails on an unknown format.
size_t MinimumDigits(std::string_view format) {
  if (format.empty()) return 0;
  const char letter = format.front();
  std::string_view count = format.substr(1);
  const bool digitsOnly = count.find_first_not_of("0123456789") == std::string_view::npos;
  if ((letter == 'R' || letter == 'r' || letter == 'G' || letter == 'g') && count.empty()) {
    return 0;
  }
  // A bare "D" has an empty count, which passes the digit test and leaves the minimum at 0; "D05"
  // has three count characters and fails.
  if ((letter == 'D' || letter == 'd') && digitsOnly && count.size() <= 2) {
    size_t digits = 0;
    for (char c : count) digits = digits * 10 + static_cast<size_t>(c - '0');
    return digits;
  }
  throw InvalidArgumentError(BigIntegerFormatter::InvalidFormatMessage, "format");
}

}  // namespace

std::string BigIntegerFormatter::Format(const BigInteger& value, std::string_view format,
                                        const NumberFormatInfo& numberFormat) {
  const size_t minimumDigits = MinimumDigits(format);
  std::string digits = abs(value).str();
  // Padding is done before the sign is added, so the sign does not count towards the minimum: -5
  // under "D3" becomes -005.
  if (digits.size() < minimumDigits) digits.insert(0, minimumDigits - digits.size(), '0');

  const auto& nativeDigits = numberFormat.NativeDigits();
  std::string text = value.sign() < 0 ? numberFormat.NegativeSign() : std::string();
  text.reserve(text.size() + digits.size());
  for (char c : digits) text += nativeDigits[static_cast<size_t>(c - '0')];
  return text;
}

}  // namespace tycoon
