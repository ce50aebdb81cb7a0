#pragma once

#include <string>

#include "numerics/FormatProvider.h"
#include "numerics/NumberFormatInfo.h"

namespace tycoon {

// A named culture and its number format. The current culture starts as the invariant one; the
// game never changes it, tests do to check that texts follow it.
class CultureInfo : public FormatProvider {
 public:
  CultureInfo(std::string name, NumberFormatInfo numberFormat);

  // "" for the invariant culture.
  const std::string& Name() const { return _name; }
  const NumberFormatInfo& NumberFormat() const { return _numberFormat; }

  const NumberFormatInfo* GetNumberFormat() const override { return &_numberFormat; }

  static const CultureInfo& InvariantCulture();
  static const CultureInfo& CurrentCulture();
  // Main thread only, like every use of the number types.
  static void SetCurrentCulture(const CultureInfo& culture);

 private:
  static CultureInfo& Current();

  std::string _name;
  NumberFormatInfo _numberFormat;
};

}  // namespace tycoon
