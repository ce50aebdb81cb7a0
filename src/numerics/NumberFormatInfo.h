#pragma once

#include <array>
#include <string>

#include "numerics/FormatProvider.h"

namespace tycoon {

// The symbols numbers are written and read with under one culture.
class NumberFormatInfo : public FormatProvider {
 public:
  // The invariant symbols: "-", "+", the digits 0-9 and "." as decimal separator.
  NumberFormatInfo();

  const std::string& NegativeSign() const { return _negativeSign; }
  const std::string& PositiveSign() const { return _positiveSign; }
  // The ten digit texts, zero first.
  const std::array<std::string, 10>& NativeDigits() const { return _nativeDigits; }
  const std::string& NumberDecimalSeparator() const { return _numberDecimalSeparator; }

  void SetNegativeSign(std::string sign) { _negativeSign = std::move(sign); }
  void SetPositiveSign(std::string sign) { _positiveSign = std::move(sign); }
  void SetNativeDigits(std::array<std::string, 10> digits) { _nativeDigits = std::move(digits); }
  void SetNumberDecimalSeparator(std::string separator) {
    _numberDecimalSeparator = std::move(separator);
  }

  const NumberFormatInfo* GetNumberFormat() const override { return this; }

  static const NumberFormatInfo& InvariantInfo();
  // The current culture's number format.
  static const NumberFormatInfo& CurrentInfo();
  // The provider's number format; the current culture's when there is no provider or it has none.
  static const NumberFormatInfo& GetInstance(const FormatProvider* provider);

 private:
  std::string _negativeSign;
  std::string _positiveSign;
  std::array<std::string, 10> _nativeDigits;
  std::string _numberDecimalSeparator;
};

}  // namespace tycoon
