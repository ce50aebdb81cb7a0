#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "numerics/BigInteger.h"

namespace tycoon {

// The one decimal reader for every whole number the game reads (saved amounts, authored
// amounts). Boost's own string constructor reads "007" as octal and "0x1" as hexadecimal; this
// accepts an optional sign and decimal digits only.
class WholeNumberText {
 public:
  // nullopt for an empty text, a lone sign or any character that is not a decimal digit.
  static std::optional<BigInteger> Parse(std::string_view text);

  // Plain decimal digits, with a leading '-' for a negative value.
  static std::string Format(const BigInteger& value);
};

}  // namespace tycoon
