/*
 * Supplies the symbols for reading and writing numbers, either the fixed invariant set or those of
 * the current culture, which also stand in when a provider offers none.
 */
#include "numerics/NumberFormatInfo.h"

#include "numerics/CultureInfo.h"

namespace tycoon {

NumberFormatInfo::NumberFormatInfo()
    : _negativeSign("-"),
      _positiveSign("+"),
      _nativeDigits{"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"},
      _numberDecimalSeparator(".") {}

const NumberFormatInfo& NumberFormatInfo::InvariantInfo() {
  // Built on the first call and kept until the program ends, so the returned reference stays
  // valid.
  static const NumberFormatInfo invariant;
  return invariant;
}

const NumberFormatInfo& NumberFormatInfo::CurrentInfo() {
  return CultureInfo::CurrentCulture().NumberFormat();
}

const NumberFormatInfo& NumberFormatInfo::GetInstance(const FormatProvider* provider) {
  if (provider != nullptr) {
    if (const NumberFormatInfo* format = provider->GetNumberFormat()) return *format;
  }
  return CurrentInfo();
}

}  // namespace tycoon
