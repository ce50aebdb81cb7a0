/*
 * Does exact rational arithmetic on pairs of big integers that keep whatever form they were given.
 * Sums, products and remainders cross-multiply and leave the result unreduced, so the parts grow
 * along a chain of operations until Simplify settles the sign and divides out the gcd. Division,
 * reciprocals and the split into whole and proper parts go through Simplify themselves. Comparison
 * and equality work by value, while the member hash and the text follow the stored form.
 */
#include "numerics/Fraction.h"

#include "numerics/BigIntegerFormatter.h"
#include "numerics/BigIntegerHash.h"
#include "numerics/BigRational.h"
#include "numerics/CultureInfo.h"
#include "numerics/IntegerDivision.h"
#include "numerics/InvalidArgumentError.h"
#include "numerics/NumberFormatInfo.h"

namespace tycoon {

Fraction::Fraction() : _numerator(0), _denominator(1) {}

Fraction::Fraction(const BigInteger& value) : _numerator(value), _denominator(1) {}

Fraction::Fraction(BigInteger numerator, BigInteger denominator)
    : _numerator(std::move(numerator)), _denominator(std::move(denominator)) {}

// This and the constants below are built on first call, so the initialisers of other static
// objects can use them whatever their order.
const Fraction& Fraction::Zero() {
  static const Fraction zero(0, 1);
  return zero;
}

const Fraction& Fraction::One() {
  static const Fraction one(1, 1);
  return one;
}

const Fraction& Fraction::MinusOne() {
  static const Fraction minusOne(-1, 1);
  return minusOne;
}

const Fraction& Fraction::OneHalf() {
  static const Fraction oneHalf(1, 2);
  return oneHalf;
}

// A zero denominator does not flip the sign, so 5/0 reports 1.
int Fraction::Sign() const {
  const int numeratorSign = _numerator.sign();
  return _denominator.sign() < 0 ? -numeratorSign : numeratorSign;
}

// 1/2 + 1/2 gives 4/4, not 1/1; a caller that needs lowest terms must simplify.
Fraction Fraction::Add(const Fraction& augend, const Fraction& addend) {
  return Fraction(augend._numerator * addend._denominator + augend._denominator * addend._numerator,
                  augend._denominator * addend._denominator);
}

Fraction Fraction::Subtract(const Fraction& minuend, const Fraction& subtrahend) {
  return Fraction(
      minuend._numerator * subtrahend._denominator - minuend._denominator * subtrahend._numerator,
      minuend._denominator * subtrahend._denominator);
}

Fraction Fraction::Multiply(const Fraction& multiplicand, const Fraction& multiplier) {
  return Fraction(multiplicand._numerator * multiplier._numerator,
                  multiplicand._denominator * multiplier._denominator);
}

// A zero divisor such as 0/5 has the reciprocal 1/0, so 2/3 divided by it becomes 2/0 and
// simplifies to 1/0 without any integer division by zero.
Fraction Fraction::Divide(const Fraction& dividend, const Fraction& divisor) {
  return Simplify(Multiply(dividend, Reciprocal(divisor)));
}

Fraction Fraction::Reciprocal(const Fraction& fraction) {
  return Simplify(Fraction(fraction._denominator, fraction._numerator));
}

// Both operands are brought over the product of the denominators, so the integer remainder of the
// numerators is the answer. For 7/2 and 2/3 that is 21 rem 4 = 1, over 6, giving 1/6.
Fraction Fraction::Remainder(const Fraction& dividend, const Fraction& divisor) {
  return Fraction(IntegerDivision::Remainder(dividend._numerator * divisor._denominator,
                                             dividend._denominator * divisor._numerator),
                  dividend._denominator * divisor._denominator);
}

Fraction Fraction::RemainderOfIntegers(const BigInteger& dividend, const BigInteger& divisor) {
  return Fraction(IntegerDivision::Remainder(dividend, divisor), divisor);
}

// Both results are finished before remainder is written, so it may be the same object as dividend
// or divisor. For 7/2 and 2/3 the quotient is 21/4.
Fraction Fraction::DivRem(const Fraction& dividend, const Fraction& divisor, Fraction& remainder) {
  Fraction rest = Remainder(dividend, divisor);
  Fraction quotient(dividend._numerator * divisor._denominator,
                    dividend._denominator * divisor._numerator);
  remainder = std::move(rest);
  return quotient;
}

// For 17 and 5 this returns 3 and sets remainder to 2/5, the part of the quotient that truncation
// dropped.
BigInteger Fraction::DivRemOfIntegers(const BigInteger& dividend, const BigInteger& divisor,
                                      Fraction& remainder) {
  BigInteger quotient;
  BigInteger rest;
  IntegerDivision::DivRem(dividend, divisor, quotient, rest);
  remainder = Fraction(std::move(rest), divisor);
  return quotient;
}

// Depends on the stored form, not just the value: 1/2 with 1/3 gives 2/5, but 2/4 with 1/3 gives
// 3/7.
Fraction Fraction::Mediant(const Fraction& left, const Fraction& right) {
  return Fraction(left._numerator + right._numerator, left._denominator + right._denominator);
}

Fraction Fraction::Negate(const Fraction& fraction) {
  return Fraction(-fraction._numerator, fraction._denominator);
}

Fraction Fraction::Abs(const Fraction& fraction) {
  if (fraction._numerator.sign() >= 0) return fraction;
  return Fraction(abs(fraction._numerator), fraction._denominator);
}

// For denominators 4 and 6 this is 24/2, left unreduced.
Fraction Fraction::LeastCommonDenominator(const Fraction& left, const Fraction& right) {
  return Fraction(left._denominator * right._denominator,
                  gcd(left._denominator, right._denominator));
}

// Reducing first matters: 2/4 and 4/8 both become 1/2 and give 1/2, whereas their stored parts
// would give 2/8. For 1/2 and 3/4 the result is 1/4.
Fraction Fraction::GreatestCommonDivisor(const Fraction& left, const Fraction& right) {
  const Fraction a = Simplify(left);
  const Fraction b = Simplify(right);
  return Fraction(gcd(a._numerator, b._numerator), LCM(a._denominator, b._denominator));
}

BigInteger Fraction::LCM(const BigInteger& x, const BigInteger& y) {
  const BigInteger absX = abs(x);
  const BigInteger absY = abs(y);
  return IntegerDivision::Quotient(absX * absY, gcd(absX, absY));
}

Fraction Fraction::NormalizeSign(const Fraction& fraction) {
  if (fraction._denominator.sign() < 0 && !fraction._numerator.is_zero()) {
    return Fraction(-fraction._numerator, -fraction._denominator);
  }
  return fraction;
}

// The sign is settled first and the gcd is not negative, so a negative denominator always comes
// out positive unless the numerator is zero: 6/-8 turns into -6/8, then -3/4. Numerators 0, 1 and
// -1 return early because no gcd could reduce them further, except that 0/d deliberately keeps its
// d.
Fraction Fraction::Simplify(const Fraction& fraction) {
  Fraction normalized = NormalizeSign(fraction);
  const BigInteger& numerator = normalized._numerator;
  if (numerator.is_zero() || numerator == 1 || numerator == -1) return normalized;
  const BigInteger divisor = gcd(numerator, normalized._denominator);
  if (divisor > 1) {
    return Fraction(numerator / divisor, normalized._denominator / divisor);
  }
  return normalized;
}

// The sign ends up in one place. -7/3 divides 7 by 3 and gives -2 with 1/3, so the fraction part
// is unsigned when there is a whole part; -1/3 gives 0 with -1/3, since a zero cannot carry the
// sign.
BigRational Fraction::ReduceToProperFraction(const Fraction& fraction) {
  Fraction simple = Simplify(fraction);
  const BigInteger& numerator = simple._numerator;
  const BigInteger& denominator = simple._denominator;
  if (numerator.is_zero()) return BigRational(BigInteger(0), simple);
  if (denominator == 1) return BigRational(numerator, Zero());
  if (abs(numerator) <= abs(denominator)) return BigRational(BigInteger(0), simple);
  BigInteger whole;
  BigInteger rest;
  // A value n/0 has become 1/0 or -1/0 and passes the checks above, so it is this division that
  // fails.
  IntegerDivision::DivRem(abs(numerator), denominator, whole, rest);
  if (numerator.sign() < 0) whole = -whole;
  return BigRational(std::move(whole), Fraction(std::move(rest), denominator));
}

int Fraction::Compare(const Fraction& left, const Fraction& right) {
  // Cross-multiplying assumes denominators that are not negative; n/-d is compared as -n/d.
  const Fraction a = left._denominator.sign() < 0 ? Fraction(-left._numerator, -left._denominator)
                                                  : left;
  const Fraction b = right._denominator.sign() < 0
                         ? Fraction(-right._numerator, -right._denominator)
                         : right;
  // 1/-2 against 1/3 is compared as -1/2, giving -3 < 2 and so -1. A zero denominator is
  // multiplied like any other, which puts 1/0 above 5/1, as 1 > 0.
  const BigInteger lhs = a._numerator * b._denominator;
  const BigInteger rhs = b._numerator * a._denominator;
  return lhs < rhs ? -1 : (lhs > rhs ? 1 : 0);
}

int Fraction::CompareToObject(const std::any& obj) const {
  if (!obj.has_value()) return 1;
  // The pointer form of any_cast yields nullptr on a type mismatch, so the error below is the one
  // callers see.
  if (const Fraction* other = std::any_cast<Fraction>(&obj)) return Compare(*this, *other);
  throw InvalidArgumentError("Argument must be of type Fraction", "obj");
}

// Equal denominators spare the multiplications. Signs need no normalising, because flipping both
// parts changes both products alike: 1/-2 and -1/2 give 2 on each side.
bool Fraction::Equals(const Fraction& left, const Fraction& right) {
  if (left._denominator == right._denominator) return left._numerator == right._numerator;
  return left._numerator * right._denominator == left._denominator * right._numerator;
}

bool Fraction::EqualsObject(const std::any& obj) const {
  const Fraction* other = std::any_cast<Fraction>(&obj);
  return other != nullptr && Equals(*this, *other);
}

// Unsigned arithmetic makes the overflow wrap. The stored parts are hashed, so 2/4 and 1/2 need
// not agree here; std::hash below reduces the fraction first.
int32_t Fraction::GetHashCode(const Fraction& fraction) {
  const auto numeratorHash = static_cast<uint32_t>(BigIntegerHash::Of(fraction._numerator));
  const auto denominatorHash = static_cast<uint32_t>(BigIntegerHash::Of(fraction._denominator));
  return static_cast<int32_t>((numeratorHash * 33u) ^ denominatorHash);
}

std::string Fraction::ToString() const { return ToString("R"); }

std::string Fraction::ToString(const FormatProvider& provider) const {
  return ToString("R", provider);
}

std::string Fraction::ToString(std::string_view format) const {
  return ToString(format, CultureInfo::CurrentCulture());
}

std::string Fraction::ToString(std::string_view format, const FormatProvider& provider) const {
  const NumberFormatInfo& numberFormat = NumberFormatInfo::GetInstance(&provider);
  // Zero ignores both the format and the denominator, so 0/5 prints as a single digit.
  if (_numerator.is_zero()) return numberFormat.NativeDigits()[0];
  std::string text = BigIntegerFormatter::Format(_numerator, format, numberFormat);
  // Only a denominator of exactly 1 is dropped; 3/-1 still prints both parts.
  if (_denominator == 1) return text;
  return text + "/" + BigIntegerFormatter::Format(_denominator, format, numberFormat);
}

}  // namespace tycoon

size_t std::hash<tycoon::Fraction>::operator()(const tycoon::Fraction& fraction) const {
  const tycoon::Fraction simple = tycoon::Fraction::Simplify(fraction);
  // Simplify leaves 0/3 and 0/7 as they are although they are equal, so zeros are all hashed as
  // 0/1.
  const tycoon::Fraction& representative = simple.IsZero() ? tycoon::Fraction::Zero() : simple;
  // Going through uint32_t keeps a negative hash from being sign-extended into a wider size_t.
  return static_cast<size_t>(static_cast<uint32_t>(representative.GetHashCode()));
}
