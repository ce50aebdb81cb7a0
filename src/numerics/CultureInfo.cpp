/*
 * Keeps the invariant culture and a replaceable current one as function-local statics. The current
 * one starts as a copy, so setting it leaves the invariant untouched, while references from
 * CurrentCulture see the change.
 */
#include "numerics/CultureInfo.h"

namespace tycoon {

CultureInfo::CultureInfo(std::string name, NumberFormatInfo numberFormat)
    : _name(std::move(name)), _numberFormat(std::move(numberFormat)) {}

const CultureInfo& CultureInfo::InvariantCulture() {
  static const CultureInfo invariant("", NumberFormatInfo::InvariantInfo());
  return invariant;
}

CultureInfo& CultureInfo::Current() {
  static CultureInfo current = InvariantCulture();
  return current;
}

const CultureInfo& CultureInfo::CurrentCulture() { return Current(); }

void CultureInfo::SetCurrentCulture(const CultureInfo& culture) { Current() = culture; }

}  // namespace tycoon
