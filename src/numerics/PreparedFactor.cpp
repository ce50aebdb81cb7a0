/*
 * Splits a factor into sign, numerator and denominator once; without a small ratio, _small stays
 * false and only _value counts.
 */
#include "numerics/PreparedFactor.h"

namespace tycoon {

PreparedFactor::PreparedFactor() : _value(BigRational::One()), _small(true) {}

PreparedFactor::PreparedFactor(const BigRational& value) : _value(value) {
  if (const auto ratio = BigRational::AsSmallRatio(value)) {
    _small = true;
    _negative = ratio->negative;
    _numerator = ratio->numerator;
    _denominator = ratio->denominator;
  }
}

}  // namespace tycoon
