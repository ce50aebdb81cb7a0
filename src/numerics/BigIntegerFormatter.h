#pragma once

#include <string>
#include <string_view>

#include "numerics/BigInteger.h"
#include "numerics/NumberFormatInfo.h"

namespace tycoon {

// Decimal text of an integer under a standard format and a number format:
//   "", "R", "G"  plain digits;
//   "D", "Dn"     digits padded with zeros to at least n (0-99) digits;
// letters in either case. The number format's negative sign and native digits are used. Any other
// format fails with InvalidArgumentError "Format specifier was invalid." (argument "format").
class BigIntegerFormatter {
 public:
  static constexpr const char* InvalidFormatMessage = "Format specifier was invalid.";

  static std::string Format(const BigInteger& value, std::string_view format,
                            const NumberFormatInfo& numberFormat);
};

}  // namespace tycoon
