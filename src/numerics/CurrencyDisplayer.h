#pragma once

#include <string>

#include "numerics/BigRational.h"

namespace tycoon {

// The compact text every amount is shown in: at most five significant digits and a suffix per
// power of a thousand (1999 is "1.99 K", 10^15 is "1.00 AA"), "CA" from 10^171 on. Works on the
// digits of WholePart only, as stored: it copies characters and never rounds.
class CurrencyDisplayer {
 public:
  // A negative amount shows as "-" followed by the text of its magnitude.
  static std::string DisplayCurrency(const BigRational& currency);
};

}  // namespace tycoon
