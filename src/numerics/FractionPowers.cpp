// Fraction: powers, roots and logarithms.

#include "numerics/BigIntegerConversions.h"
#include "numerics/ExtensionMethods.h"
#include "numerics/Fraction.h"
#include "numerics/GeneralError.h"
#include "numerics/InvalidArgumentError.h"

namespace tycoon {

namespace {

constexpr int32_t FractionalPowerPrecision = 30;

BigInteger TenTo(int64_t exponent) {
  return boost::multiprecision::pow(BigInteger(10), static_cast<unsigned>(exponent));
}

}  // namespace

Fraction Fraction::PowInteger(const Fraction& base, const BigInteger& exponent) {
  if (exponent.is_zero()) return One();
  if (exponent.sign() < 0 && base.Sign() == 0) {
    throw InvalidArgumentError("Cannot raise zero to a negative power", "base");
  }
  if (base.Sign() == 0) return Zero();
  if (exponent == 1) return base;
  if (Equals(base, One())) return One();
  const bool negative = exponent.sign() < 0;
  const Fraction b = negative ? Reciprocal(base) : base;
  const BigInteger e = negative ? BigInteger(-exponent) : exponent;
  return Fraction(ExtensionMethods::Pow(b.Numerator(), e), ExtensionMethods::Pow(b.Denominator(), e));
}

Fraction Fraction::PowFraction(const Fraction& base, const Fraction& exponent) {
  // A negative denominator moves its sign to the numerator (4^(1/-2) is 4^(-1/2)), and so does
  // the base's, so that -1/-4 counts as the positive 1/4 it is.
  const Fraction e = NormalizeSign(exponent);
  const Fraction b = NormalizeSign(base);
  const Fraction top = NthRoot(Pow(Fraction(b.Numerator()), e.Numerator()), e.Denominator(),
                               FractionalPowerPrecision);
  const Fraction bottom = NthRoot(Pow(Fraction(b.Denominator()), e.Numerator()), e.Denominator(),
                                  FractionalPowerPrecision);
  return Divide(top, bottom);
}

Fraction Fraction::NthRoot(const Fraction& value, const BigInteger& root, int32_t precision) {
  if (value.Sign() < 0) throw GeneralError(ExtensionMethods::NegativeValueMessage);
  if (Equals(value, One()) || value.IsZero() || root == 1) return value;
  if (root < 1) throw GeneralError(ExtensionMethods::RootTooSmallMessage);
  const int32_t k = BigIntegerConversions::ToInt32(root);

  // Lowest terms: the value has an exact rational root exactly when both parts are k-th powers.
  const Fraction v = Simplify(value);
  BigInteger numeratorRest;
  BigInteger denominatorRest;
  BigInteger top = ExtensionMethods::NthRoot(v.Numerator(), k, numeratorRest);
  BigInteger bottom = ExtensionMethods::NthRoot(v.Denominator(), k, denominatorRest);
  if (numeratorRest.is_zero() && denominatorRest.is_zero()) {
    return Fraction(std::move(top), std::move(bottom));
  }

  // Otherwise floor(root(v) * 10^p) / 10^p, which is root(floor(n * 10^(p*k) / d)) / 10^p: one
  // integer root of the scaled value instead of a search, so the cost grows with the digits of
  // the value and the precision only.
  if (precision >= 0) {
    const BigInteger scale = TenTo(precision);
    const BigInteger scaled =
        v.Numerator() * boost::multiprecision::pow(scale, static_cast<unsigned>(k)) / v.Denominator();
    return Simplify(Fraction(ExtensionMethods::NthRoot(scaled, k), scale));
  }
  const BigInteger step = TenTo(-static_cast<int64_t>(precision));
  const BigInteger scaled =
      v.Numerator() / (v.Denominator() * boost::multiprecision::pow(step, static_cast<unsigned>(k)));
  return Fraction(ExtensionMethods::NthRoot(scaled, k) * step, BigInteger(1));
}

Fraction Fraction::Sqrt(const Fraction& value, int32_t precision) {
  return NthRoot(value, BigInteger(2), precision);
}

double Fraction::Log(const Fraction& fraction) {
  return BigIntegerConversions::Log(fraction.Numerator()) -
         BigIntegerConversions::Log(fraction.Denominator());
}

}  // namespace tycoon
