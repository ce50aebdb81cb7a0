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

BigRational::BigRational() : _wholePart(0), _fractionalPart(Fraction::Zero()) {}

BigRational::BigRational(const BigInteger& value)
    : _wholePart(value), _fractionalPart(Fraction::Zero()) {}

BigRational::BigRational(const Fraction& fraction) : BigRational(BigInteger(0), fraction, 0) {}

BigRational::BigRational(BigInteger whole, Fraction fraction, int)
    : _wholePart(std::move(whole)), _fractionalPart(std::move(fraction)) {
  NormalizeSignInPlace();
}

BigRational::BigRational(BigInteger numerator, BigInteger denominator)
    : BigRational(BigInteger(0), Fraction(std::move(numerator), std::move(denominator)), 0) {}

BigRational::BigRational(BigInteger whole, BigInteger numerator, BigInteger denominator)
    : BigRational(std::move(whole), Fraction(std::move(numerator), std::move(denominator)), 0) {}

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
  if (fractionSign == 0 && denominator <= 1) return Fraction(_wholePart);
  if (!_wholePart.is_zero()) {
    const BigInteger& numerator = _fractionalPart.Numerator();
    BigInteger top = _wholePart * denominator;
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
  BigRational proper = Fraction::ReduceToProperFraction(value._fractionalPart);
  // Adding the parts is right unless the fraction has to be taken away from a negative whole part
  // and is negative or not proper, as in (-5, -1/2) or (-5, 3/2): then go through the value.
  if (value._wholePart.sign() < 0 &&
      (!proper._wholePart.is_zero() || proper._fractionalPart.Sign() < 0)) {
    return Fraction::ReduceToProperFraction(value.GetImproperFraction());
  }
  return BigRational(value._wholePart + proper._wholePart, proper._fractionalPart);
}

BigRational BigRational::Add(const BigRational& augend, const BigRational& addend) {
  if (IsPlainWhole(augend) && IsPlainWhole(addend)) {
    return BigRational(augend._wholePart + addend._wholePart);
  }
  if (IsNonNegativeProper(augend) && IsNonNegativeProper(addend)) {
    const auto small = AsSmallFraction(augend._fractionalPart);
    const auto smallAddend = AsSmallFraction(addend._fractionalPart);
    if (small && smallAddend) {
      // The same road in machine words: both denominators are below 2^31.
      BigInteger whole = augend._wholePart + addend._wholePart;
      std::uint64_t numerator = small->numerator * smallAddend->denominator +
                                smallAddend->numerator * small->denominator;
      const std::uint64_t denominator = small->denominator * smallAddend->denominator;
      if (numerator >= denominator) {
        numerator -= denominator;
        ++whole;
      }
      if (numerator != 0) return WithSmallFraction(std::move(whole), numerator, denominator);
      if (!whole.is_zero()) return BigRational(std::move(whole));
      return Reduce(BigRational(
          Fraction::Add(augend.GetImproperFraction(), addend.GetImproperFraction())));
    }
    // Whole parts and fractions apart: the fractions are small, so is their reduction.
    const Fraction& a = augend._fractionalPart;
    const Fraction& b = addend._fractionalPart;
    BigInteger whole = augend._wholePart + addend._wholePart;
    BigInteger numerator = a.Numerator() * b.Denominator() + b.Numerator() * a.Denominator();
    BigInteger denominator = a.Denominator() * b.Denominator();
    if (numerator >= denominator) {
      numerator -= denominator;
      ++whole;
    }
    if (!numerator.is_zero()) {
      return WithProperFraction(std::move(whole), std::move(numerator), std::move(denominator));
    }
    // A whole sum reduces to (w, 0/1); a zero keeps the general road's own denominator.
    if (!whole.is_zero()) return BigRational(std::move(whole));
  }
  return Reduce(BigRational(
      Fraction::Add(augend.GetImproperFraction(), addend.GetImproperFraction())));
}

std::optional<BigRational::SmallFraction> BigRational::AsSmallFraction(const Fraction& proper) {
  static const BigInteger limit = BigInteger(1) << 31;
  if (proper.Denominator() >= limit) return std::nullopt;
  return SmallFraction{static_cast<std::uint64_t>(proper.Numerator()),
                       static_cast<std::uint64_t>(proper.Denominator())};
}

const BigInteger& BigRational::ImproperNumerator(const BigInteger& whole,
                                                 const SmallFraction& fraction,
                                                 BigInteger& storage) {
  if (fraction.denominator == 1) return whole;
  storage = whole * fraction.denominator;
  storage += fraction.numerator;
  return storage;
}

BigRational BigRational::WithSmallFraction(BigInteger whole, std::uint64_t numerator,
                                           std::uint64_t denominator) {
  const std::uint64_t divisor = std::gcd(numerator, denominator);
  return BigRational(std::move(whole), Fraction(BigInteger(numerator / divisor),
                                                BigInteger(denominator / divisor)), 0);
}

BigRational& BigRational::operator+=(const BigRational& addend) {
  if (IsPlainWhole(*this) && IsPlainWhole(addend)) {
    _wholePart += addend._wholePart;
    return *this;
  }
  if (IsNonNegativeProper(*this) && IsNonNegativeProper(addend)) {
    const auto small = AsSmallFraction(_fractionalPart);
    const auto smallAddend = AsSmallFraction(addend._fractionalPart);
    if (small && smallAddend) {
      // Add's machine-word road, with the parts written over this value's own.
      std::uint64_t numerator = small->numerator * smallAddend->denominator +
                                smallAddend->numerator * small->denominator;
      std::uint64_t denominator = small->denominator * smallAddend->denominator;
      const bool carry = numerator >= denominator;
      if (carry) numerator -= denominator;
      if (numerator != 0) {
        const std::uint64_t divisor = std::gcd(numerator, denominator);
        _wholePart += addend._wholePart;
        if (carry) ++_wholePart;
        _fractionalPart._numerator = numerator / divisor;
        _fractionalPart._denominator = denominator / divisor;
        return *this;
      }
    }
  }
  return *this = Add(*this, addend);
}

BigRational BigRational::WithProperFraction(BigInteger whole, BigInteger numerator,
                                           BigInteger denominator) {
  const BigInteger divisor = gcd(numerator, denominator);
  if (divisor != 1) {
    numerator /= divisor;
    denominator /= divisor;
  }
  return BigRational(std::move(whole), Fraction(std::move(numerator), std::move(denominator)), 0);
}

BigRational BigRational::Subtract(const BigRational& minuend, const BigRational& subtrahend) {
  if (IsPlainWhole(minuend) && IsPlainWhole(subtrahend)) {
    return BigRational(minuend._wholePart - subtrahend._wholePart);
  }
  return Reduce(BigRational(
      Fraction::Subtract(minuend.GetImproperFraction(), subtrahend.GetImproperFraction())));
}

BigRational BigRational::Multiply(const BigRational& multiplicand, const BigRational& multiplier) {
  if (IsPlainWhole(multiplicand) && IsPlainWhole(multiplier)) {
    return BigRational(multiplicand._wholePart * multiplier._wholePart);
  }
  if (IsNonNegativeProper(multiplicand) && IsNonNegativeProper(multiplier)) {
    const auto small = AsSmallFraction(multiplicand._fractionalPart);
    const auto smallMultiplier = AsSmallFraction(multiplier._fractionalPart);
    if (small && smallMultiplier) {
      // The same road with the denominators in machine words; a whole factor is used as it is.
      BigInteger leftTop;
      BigInteger rightTop;
      const BigInteger& left =
          ImproperNumerator(multiplicand._wholePart, *small, leftTop);
      const BigInteger& right =
          ImproperNumerator(multiplier._wholePart, *smallMultiplier, rightTop);
      BigInteger top = left * right;
      const std::uint64_t denominator = small->denominator * smallMultiplier->denominator;
      std::uint64_t rest = 0;
      if (denominator != 1) {
        rest = static_cast<std::uint64_t>(boost::multiprecision::integer_modulus(top, denominator));
        top /= denominator;
      }
      if (rest != 0) return WithSmallFraction(std::move(top), rest, denominator);
      if (!top.is_zero()) return BigRational(std::move(top));
      return Reduce(Fraction::ReduceToProperFraction(
          Fraction::Multiply(multiplicand.GetImproperFraction(), multiplier.GetImproperFraction())));
    }
    // One division by the small product of the denominators, and a reduction of the rest only.
    const Fraction& a = multiplicand._fractionalPart;
    const Fraction& b = multiplier._fractionalPart;
    const BigInteger top = (multiplicand._wholePart * a.Denominator() + a.Numerator()) *
                           (multiplier._wholePart * b.Denominator() + b.Numerator());
    BigInteger denominator = a.Denominator() * b.Denominator();
    BigInteger whole;
    BigInteger rest;
    IntegerDivision::DivRem(top, denominator, whole, rest);
    if (!rest.is_zero()) {
      return WithProperFraction(std::move(whole), std::move(rest), std::move(denominator));
    }
    // A whole product reduces to (w, 0/1); a zero keeps the general road's own denominator.
    if (!whole.is_zero()) return BigRational(std::move(whole));
  }
  return Reduce(Fraction::ReduceToProperFraction(
      Fraction::Multiply(multiplicand.GetImproperFraction(), multiplier.GetImproperFraction())));
}

BigRational BigRational::Divide(const BigRational& dividend, const BigRational& divisor) {
  const Fraction a = dividend.GetImproperFraction();
  const Fraction b = divisor.GetImproperFraction();
  return Fraction::ReduceToProperFraction(
      Fraction(a.Numerator() * b.Denominator(), a.Denominator() * b.Numerator()));
}

BigRational BigRational::Mod(const BigRational& number, const BigRational& mod) {
  return BigRational(Fraction::Remainder(number.GetImproperFraction(), mod.GetImproperFraction()));
}

BigRational BigRational::Negate(const BigRational& rational) {
  const BigRational r = Reduce(rational);
  if (r._wholePart.is_zero()) return BigRational(Fraction::Negate(r._fractionalPart));
  return BigRational(-r._wholePart, r._fractionalPart);
}

BigRational BigRational::Abs(const BigRational& rational) {
  const BigRational r = Reduce(rational);
  if (r._wholePart.is_zero()) return BigRational(Fraction::Abs(r._fractionalPart));
  return BigRational(abs(r._wholePart), r._fractionalPart);
}

BigRational BigRational::DivideIntegers(const BigInteger& dividend, const BigInteger& divisor) {
  BigInteger quotient;
  BigInteger rest;
  IntegerDivision::DivRem(dividend, divisor, quotient, rest);
  if (quotient.is_zero()) return BigRational(BigInteger(0), Fraction(std::move(rest), divisor));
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

int BigRational::Compare(const BigRational& left, const BigRational& right) {
  // A proper fraction n/d with 0 <= n < d keeps the value within one step of its whole part, away
  // from zero, so different whole parts already order the values.
  if (HasProperFraction(left) && HasProperFraction(right)) {
    if (left._wholePart != right._wholePart) return left._wholePart < right._wholePart ? -1 : 1;
    if (IsPlainWhole(left) && IsPlainWhole(right)) return 0;
  }
  const BigRational l = Reduce(left);
  const BigRational r = Reduce(right);
  // Canonical whole parts are the values truncated toward zero, so they order the values.
  if (l._wholePart != r._wholePart) return l._wholePart < r._wholePart ? -1 : 1;
  return Fraction::Compare(l.GetImproperFraction(), right.GetImproperFraction());
}

int BigRational::CompareToObject(const std::any& obj) const {
  if (!obj.has_value()) return 1;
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
    const std::string& sign =
        r._wholePart.sign() < 0 ? numberFormat.NegativeSign() : numberFormat.PositiveSign();
    separator = " " + sign + " ";
  }
  if (IsBlank(wholeText) && IsBlank(separator) && IsBlank(fractionText)) {
    return numberFormat.NativeDigits()[0];
  }
  return wholeText + separator + fractionText;
}

}  // namespace tycoon

size_t std::hash<tycoon::BigRational>::operator()(const tycoon::BigRational& value) const {
  const tycoon::BigRational r = tycoon::BigRational::Reduce(value);
  const tycoon::Fraction& fraction =
      r.FractionalPart().IsZero() ? tycoon::Fraction::Zero() : r.FractionalPart();
  const int32_t combined = tycoon::BigRational::CombineHashCodes(
      tycoon::BigIntegerHash::Of(r.WholePart()), fraction.GetHashCode());
  return static_cast<size_t>(static_cast<uint32_t>(combined));
}
