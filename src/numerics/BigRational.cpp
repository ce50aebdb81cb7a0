/*
 * Builds exact amounts from a whole part and a fraction, brings them to canonical form, and
 * compares, hashes and prints them. The constructors that take a fraction or a numerator and
 * denominator settle signs but leave the fraction unreduced. Reduce does the costly work later and
 * marks its result with _isCanonical, so a second Reduce returns at once. Negate, Abs, Equals and
 * the text conversion reduce first and then work on the parts, while Mod and the common divisor
 * and denominator go through a single improper fraction.
 */
#include "numerics/BigRational.h"

#include <numeric>

#include <boost/multiprecision/integer.hpp>

#include "numerics/BigIntegerFormatter.h"
#include "numerics/BigIntegerHash.h"
#include "numerics/CultureInfo.h"
#include "numerics/IntegerDivision.h"
#include "numerics/InvalidArgumentError.h"
#include "numerics/NumberFormatInfo.h"

namespace tycoon {

namespace {

bool IsBlank(const std::string& text) {
  return text.find_first_not_of(" \t\n\v\f\r") == std::string::npos;
}

}  // namespace

BigRational::BigRational()
    : _wholePart(0), _fractionalPart(Fraction::Zero()), _isCanonical(true) {}

BigRational::BigRational(const BigInteger& value)
    : _wholePart(value), _fractionalPart(Fraction::Zero()), _isCanonical(true) {}

BigRational::BigRational(BigInteger value, CanonicalTag)
    : _wholePart(std::move(value)), _fractionalPart(Fraction::Zero()), _isCanonical(true) {}

// Stores the parts as given, with no sign or reduction step, so the caller must already hold a
// proper fraction in lowest terms.
BigRational::BigRational(BigInteger whole, BigInteger numerator, BigInteger denominator,
                         CanonicalTag)
    : _wholePart(std::move(whole)),
      _fractionalPart(std::move(numerator), std::move(denominator)),
      _isCanonical(true) {}

// Sets the flag without checking anything: a value that is not canonical would from then on pass
// through Reduce unchanged.
BigRational BigRational::Canonical(BigRational value) {
  value._isCanonical = true;
  return value;
}

BigRational::BigRational(const Fraction& fraction) : BigRational(BigInteger(0), fraction, 0) {}

// The unused int only tells this overload apart from the public ones. The canonical flag keeps its
// default of false, since the fraction may still be improper or reducible.
BigRational::BigRational(BigInteger whole, Fraction fraction, int)
    : _wholePart(std::move(whole)), _fractionalPart(std::move(fraction)) {
  NormalizeSignInPlace();
}

BigRational::BigRational(BigInteger numerator, BigInteger denominator)
    : BigRational(BigInteger(0), Fraction(std::move(numerator), std::move(denominator)), 0) {}

BigRational::BigRational(BigInteger whole, BigInteger numerator, BigInteger denominator)
    : BigRational(std::move(whole), Fraction(std::move(numerator), std::move(denominator)), 0) {}

// This constructor leaves the canonical flag off, but Reduce still takes its short way because it
// recognises the (w, 0/1) form.
const BigRational& BigRational::Zero() {
  static const BigRational zero(BigInteger(0), Fraction::Zero());
  return zero;
}

const BigRational& BigRational::One() {
  static const BigRational one(BigInteger(1), Fraction::Zero());
  return one;
}

const BigRational& BigRational::MinusOne() {
  static const BigRational minusOne(BigInteger(-1), Fraction::Zero());
  return minusOne;
}

int BigRational::Sign() const {
  return _wholePart.is_zero() ? _fractionalPart.Sign() : _wholePart.sign();
}

// The denominator's sign is settled before the fraction's sign is tested. For example, (5, -1/2)
// is stored as (-5, 1/2) and means -5 1/2, not 4 1/2.
void BigRational::NormalizeSignInPlace() {
  // Most values arrive with a positive denominator: no copy of the fraction for them.
  if (_fractionalPart.Denominator().sign() < 0) {
    _fractionalPart = Fraction::NormalizeSign(_fractionalPart);
  }
  // A positive whole part with a negative fraction makes the whole value negative.
  if (_wholePart.sign() > 0 && _fractionalPart.Sign() == -1) {
    _wholePart = -_wholePart;
    _fractionalPart = Fraction::Negate(_fractionalPart);
  }
}

BigRational BigRational::NormalizeSign(const BigRational& value) { return value; }

Fraction BigRational::GetImproperFraction() const {
  const int fractionSign = _fractionalPart.Sign();
  if (_wholePart.is_zero() && fractionSign == 0) return Fraction::Zero();
  const BigInteger& denominator = _fractionalPart.Denominator();
  // A zero fraction over 1 or 0 is dropped here; multiplying by a denominator of 0 below would
  // lose the whole part. A larger one is kept, so (3, 0/4) gives 12/4.
  if (fractionSign == 0 && denominator <= 1) return Fraction(_wholePart);
  if (!_wholePart.is_zero()) {
    const BigInteger& numerator = _fractionalPart.Numerator();
    BigInteger top = _wholePart * denominator;
    // The fraction extends the whole part away from zero, so it is subtracted below zero: (-5,
    // 1/2) gives -10 - 1 = -11, hence -11/2.
    if (_wholePart.sign() < 0) {
      top -= numerator;
    } else {
      top += numerator;
    }
    return Fraction(std::move(top), denominator);
  }
  return _fractionalPart;
}

BigRational BigRational::Reduce(const BigRational& value) {
  // A canonical value is its own reduction.
  if (IsKnownCanonical(value)) return value;
  return Canonical(ReduceUnknown(value));
}

BigRational BigRational::ReduceUnknown(const BigRational& value) {
  BigRational proper = Fraction::ReduceToProperFraction(value._fractionalPart);
  // Adding the parts is right unless the fraction has to be taken away from a negative whole part
  // and is negative or not proper, as in (-5, -1/2) or (-5, 3/2): then go through the value.
  if (value._wholePart.sign() < 0 &&
      (!proper._wholePart.is_zero() || proper._fractionalPart.Sign() < 0)) {
    // For (-5, 3/2) the proper part is (1, 1/2), and adding would give (-4, 1/2). The improper
    // fraction is -13/2, which splits into the right answer, (-6, 1/2).
    return Fraction::ReduceToProperFraction(value.GetImproperFraction());
  }
  return BigRational(value._wholePart + proper._wholePart, proper._fractionalPart);
}

BigRational BigRational::Mod(const BigRational& number, const BigRational& mod) {
  return BigRational(Fraction::Remainder(number.GetImproperFraction(), mod.GetImproperFraction()));
}

// In canonical form one part carries the sign: the whole part, or the numerator when the whole
// part is 0. Flipping just that part keeps the value canonical, so the result is marked without
// another reduction.
BigRational BigRational::Negate(const BigRational& rational) {
  const BigRational r = Reduce(rational);
  if (r._wholePart.is_zero()) return Canonical(BigRational(Fraction::Negate(r._fractionalPart)));
  return Canonical(BigRational(-r._wholePart, r._fractionalPart));
}

BigRational BigRational::Abs(const BigRational& rational) {
  const BigRational r = Reduce(rational);
  if (r._wholePart.is_zero()) return Canonical(BigRational(Fraction::Abs(r._fractionalPart)));
  return Canonical(BigRational(abs(r._wholePart), r._fractionalPart));
}

BigRational BigRational::DivideIntegers(const BigInteger& dividend, const BigInteger& divisor) {
  BigInteger quotient;
  BigInteger rest;
  IntegerDivision::DivRem(dividend, divisor, quotient, rest);
  // With no whole part to carry the sign, the fraction keeps it: -1 by 2 becomes (0, -1/2).
  if (quotient.is_zero()) return BigRational(BigInteger(0), Fraction(std::move(rest), divisor));
  // The quotient already holds the sign, so the fraction is made positive: -7 by 2 gives quotient
  // -3 and rest -1, stored as (-3, 1/2). A rest left negative would read as -2 1/2.
  return BigRational(std::move(quotient), Fraction(abs(rest), abs(divisor)));
}

BigRational BigRational::RemainderOfIntegers(const BigInteger& dividend,
                                             const BigInteger& divisor) {
  return BigRational(Fraction(IntegerDivision::Remainder(dividend, divisor), divisor));
}

BigRational BigRational::LeastCommonDenominator(const BigRational& left,
                                                const BigRational& right) {
  return Reduce(BigRational(
      Fraction::LeastCommonDenominator(left.GetImproperFraction(), right.GetImproperFraction())));
}

BigRational BigRational::GreatestCommonDivisor(const BigRational& left,
                                               const BigRational& right) {
  return Reduce(BigRational(
      Fraction::GreatestCommonDivisor(left.GetImproperFraction(), right.GetImproperFraction())));
}

int BigRational::CompareToObject(const std::any& obj) const {
  if (!obj.has_value()) return 1;
  // The pointer form of any_cast yields null for another type instead of throwing, which lets the
  // error below name the argument.
  if (const BigRational* other = std::any_cast<BigRational>(&obj)) return Compare(*this, *other);
  throw InvalidArgumentError("Argument must be of type BigRational", "obj");
}

bool BigRational::Equals(const BigRational& other) const {
  const BigRational a = Reduce(*this);
  const BigRational b = Reduce(other);
  return a._wholePart == b._wholePart &&
         a._fractionalPart.Numerator() == b._fractionalPart.Numerator() &&
         a._fractionalPart.Denominator() == b._fractionalPart.Denominator();
}

bool BigRational::EqualsObject(const std::any& obj) const {
  const BigRational* other = std::any_cast<BigRational>(&obj);
  return other != nullptr && Equals(*other);
}

// Computed in unsigned arithmetic because it is meant to wrap, and signed overflow is undefined
// behaviour. For example, 2 and 1 combine to 66 ^ 1 = 67.
int32_t BigRational::CombineHashCodes(int32_t h1, int32_t h2) {
  return static_cast<int32_t>((static_cast<uint32_t>(h1) * 33u) ^ static_cast<uint32_t>(h2));
}

int32_t BigRational::GetHashCode() const {
  return CombineHashCodes(BigIntegerHash::Of(_wholePart), _fractionalPart.GetHashCode());
}

std::string BigRational::ToString() const { return ToString("R", CultureInfo::CurrentCulture()); }

std::string BigRational::ToString(const FormatProvider& provider) const {
  return ToString("R", provider);
}

std::string BigRational::ToString(std::string_view) const { return ToString(); }

std::string BigRational::ToString(std::string_view format, const FormatProvider& provider) const {
  const NumberFormatInfo& numberFormat = NumberFormatInfo::GetInstance(&provider);
  const BigRational r = Reduce(*this);
  const std::string wholeText =
      r._wholePart.is_zero() ? std::string()
                             : BigIntegerFormatter::Format(r._wholePart, format, numberFormat);
  const std::string fractionText =
      r._fractionalPart.IsZero() ? std::string() : r._fractionalPart.ToString(format, numberFormat);
  std::string separator;
  if (!IsBlank(wholeText) && !IsBlank(fractionText)) {
    // The fraction beside a negative whole part is stored positive, so the separator repeats the
    // sign: (-5, 1/2) prints as "-5 - 1/2". Without a whole part there is no separator, and the
    // fraction prints its own sign.
    const std::string& sign =
        r._wholePart.sign() < 0 ? numberFormat.NegativeSign() : numberFormat.PositiveSign();
    separator = " " + sign + " ";
  }
  // Zero leaves both texts empty, so the culture's own zero digit is returned, whatever valid
  // format was asked for.
  if (IsBlank(wholeText) && IsBlank(separator) && IsBlank(fractionText)) {
    return numberFormat.NativeDigits()[0];
  }
  return wholeText + separator + fractionText;
}

}  // namespace tycoon

size_t std::hash<tycoon::BigRational>::operator()(const tycoon::BigRational& value) const {
  const tycoon::BigRational r = tycoon::BigRational::Reduce(value);
  // Reduction can leave a zero fraction with another denominator, such as 0/4, which == ignores.
  // Hashing 0/1 in its place keeps equal values in the same bucket.
  const tycoon::Fraction& fraction =
      r.FractionalPart().IsZero() ? tycoon::Fraction::Zero() : r.FractionalPart();
  const int32_t combined = tycoon::BigRational::CombineHashCodes(
      tycoon::BigIntegerHash::Of(r.WholePart()), fraction.GetHashCode());
  // Going through uint32_t keeps a negative hash from being sign-extended where size_t is wider:
  // -1 becomes 0xFFFFFFFF.
  return static_cast<size_t>(static_cast<uint32_t>(combined));
}
