// BigRational: powers, roots and logarithms.

#include "numerics/BigRational.h"

namespace tycoon {

namespace {

constexpr int32_t SqrtPrecision = 30;

}  // namespace

// Works on the improper fraction because whole and fractional parts can't be raised separately: 1
// 1/2 squared is (3/2)^2 = 9/4.
BigRational BigRational::PowInteger(const BigRational& baseValue, const BigInteger& exponent) {
  return BigRational(Fraction::Pow(baseValue.GetImproperFraction(), exponent));
}

BigRational BigRational::NthRoot(const BigRational& value, int32_t root, int32_t precision) {
  // The root is taken of a single fraction, then split into whole part and rest again. The caller
  // picks the precision here, while Sqrt fixes it at SqrtPrecision.
  return Fraction::ReduceToProperFraction(
      Fraction::NthRoot(value.GetImproperFraction(), BigInteger(root), precision));
}

BigRational BigRational::Sqrt(const BigRational& value) {
  return Fraction::ReduceToProperFraction(
      Fraction::Sqrt(value.GetImproperFraction(), SqrtPrecision));
}

double BigRational::Log(const BigRational& rational) {
  return Fraction::Log(rational.GetImproperFraction());
}

}  // namespace tycoon
