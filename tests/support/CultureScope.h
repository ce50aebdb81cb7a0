#pragma once

#include "numerics/CultureInfo.h"

namespace tycoon::testing {

// Makes a culture current for one test and puts the previous one back.
class CultureScope {
 public:
  explicit CultureScope(const CultureInfo& culture) : _previous(CultureInfo::CurrentCulture()) {
    CultureInfo::SetCurrentCulture(culture);
  }
  ~CultureScope() { CultureInfo::SetCurrentCulture(_previous); }
  CultureScope(const CultureScope&) = delete;
  CultureScope& operator=(const CultureScope&) = delete;

 private:
  CultureInfo _previous;
};

// A culture that writes "," as decimal separator and "~" as negative sign.
inline CultureInfo CommaCulture() {
  NumberFormatInfo format;
  format.SetNumberDecimalSeparator(",");
  format.SetNegativeSign("~");
  return CultureInfo("x-comma", format);
}

}  // namespace tycoon::testing
