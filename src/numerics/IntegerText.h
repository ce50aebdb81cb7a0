#pragma once

#include <optional>
#include <string_view>

#include "numerics/BigInteger.h"
#include "numerics/NumberFormatInfo.h"

namespace tycoon {

// Reads an integer the way the number types' parsers do: white space around it, then an optional
// positive or negative sign of the number format, then decimal digits (through WholeNumberText).
class IntegerText {
 public:
  static std::optional<BigInteger> Parse(std::string_view text, const NumberFormatInfo& format);

  // Space, tab, line feed, vertical tab, form feed, carriage return.
  static bool IsWhiteSpace(char c);
  static std::string_view Trim(std::string_view text);
  static bool IsBlank(std::string_view text) { return Trim(text).empty(); }
};

}  // namespace tycoon
