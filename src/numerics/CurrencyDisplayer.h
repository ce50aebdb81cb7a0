#pragma once

#include <string>

#include "numerics/BigRational.h"
#include "numerics/Notation.h"

namespace tycoon {

// The compact text every amount is shown in: at most five significant digits and a suffix per
// power of a thousand (1999 is "1.99 K", 10^15 is "1.00 AA"), "CA" from 10^171 on. Works on the
// digits of WholePart only, as stored: it copies characters and never rounds.
//
// The player may choose another notation; every amount on screen follows the one in force:
//
//   CurrencyDisplayer::SetNotation(Notation::Scientific);
//   CurrencyDisplayer::DisplayCurrency(BigRational(12345));  // "1.23e4"
//
// Scientific and engineering show three significant digits, truncated; below 1000 every
// notation shows the whole number itself.
class CurrencyDisplayer {
 public:
  // A negative amount shows as "-" followed by the text of its magnitude.
  static std::string DisplayCurrency(const BigRational& currency);
  static std::string DisplayCurrency(const BigRational& currency, Notation notation);

  // The notation for the whole program: amounts are shown on one screen, in one way.
  static void SetNotation(Notation notation);
  static Notation CurrentNotation();
};

}  // namespace tycoon
