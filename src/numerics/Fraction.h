#pragma once

#include <any>
#include <climits>
#include <compare>
#include <concepts>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "numerics/BigInteger.h"
#include "numerics/Decimal.h"
#include "numerics/FormatProvider.h"
#include "numerics/IntegerArgument.h"

namespace tycoon {

class BigRational;

// A numerator over a denominator, stored exactly as given: no reduction, no sign normalisation
// and no zero-denominator check happen at construction. Every operation returns a new value.
class Fraction {
 public:
  // 0/1.
  Fraction();
  // value/1.
  template <MachineInteger T>
  Fraction(T value) : Fraction(BigInteger(value)) {}  // NOLINT: implicit on purpose
  Fraction(const BigInteger& value);                 // NOLINT: implicit on purpose
  // Stored unchanged.
  Fraction(BigInteger numerator, BigInteger denominator);

  static const Fraction& Zero();      // 0/1
  static const Fraction& One();       // 1/1
  static const Fraction& MinusOne();  // -1/1
  static const Fraction& OneHalf();   // 1/2

  const BigInteger& Numerator() const { return _numerator; }
  const BigInteger& Denominator() const { return _denominator; }
  // The numerator's sign once the sign is normalised: 1/-2 is -1, 0/-5 is 0.
  int Sign() const;
  bool IsZero() const { return _numerator.is_zero(); }
  bool IsOne() const { return _numerator == _denominator; }

  // Arithmetic; results are not reduced unless said.
  static Fraction Add(const Fraction& augend, const Fraction& addend);
  static Fraction Subtract(const Fraction& minuend, const Fraction& subtrahend);
  static Fraction Multiply(const Fraction& multiplicand, const Fraction& multiplier);
  // Simplified. Dividing by zero gives 1/0, -1/0 or 0/0 rather than failing.
  static Fraction Divide(const Fraction& dividend, const Fraction& divisor);
  // Simplified d/n.
  static Fraction Reciprocal(const Fraction& fraction);
  // ((a.n*b.d) rem (a.d*b.n)) / (a.d*b.d).
  static Fraction Remainder(const Fraction& dividend, const Fraction& divisor);
  // (x rem y)/y, sign not normalised.
  template <IntegerArgument X, IntegerArgument Y>
  static Fraction Remainder(const X& dividend, const Y& divisor) {
    return RemainderOfIntegers(BigInteger(dividend), BigInteger(divisor));
  }
  // The exact quotient (not truncated); remainder receives Remainder(dividend, divisor).
  static Fraction DivRem(const Fraction& dividend, const Fraction& divisor, Fraction& remainder);
  // The truncated quotient; remainder receives (x rem y)/y.
  template <IntegerArgument X, IntegerArgument Y>
  static BigInteger DivRem(const X& dividend, const Y& divisor, Fraction& remainder) {
    return DivRemOfIntegers(BigInteger(dividend), BigInteger(divisor), remainder);
  }
  static Fraction Mediant(const Fraction& left, const Fraction& right);
  static Fraction Negate(const Fraction& fraction);
  static Fraction Abs(const Fraction& fraction);
  // (a.d*b.d) / gcd(a.d, b.d): its value is the least common multiple of the denominators.
  static Fraction LeastCommonDenominator(const Fraction& left, const Fraction& right);
  // gcd of the simplified numerators over the lcm of the simplified denominators.
  static Fraction GreatestCommonDivisor(const Fraction& left, const Fraction& right);

  // n/d with a negative denominator becomes -n/-d; a zero numerator or denominator stays.
  static Fraction NormalizeSign(const Fraction& fraction);
  // Lowest terms with the sign normalised; 0/d keeps d, n/0 becomes 1/0 or -1/0.
  static Fraction Simplify(const Fraction& fraction);
  // The value as a (whole, proper fraction) pair; fails on n/0 with n != 0.
  static BigRational ReduceToProperFraction(const Fraction& fraction);

  // Negative, zero or positive, by value.
  static int Compare(const Fraction& left, const Fraction& right);
  int CompareTo(const Fraction& other) const { return Compare(*this, other); }
  // 1 for an empty any; fails with InvalidArgumentError for anything but a Fraction.
  template <class T>
    requires std::same_as<T, std::any>
  int CompareTo(const T& obj) const {
    return CompareToObject(obj);
  }

  // Equality of values, as an equality comparer of two fractions.
  static bool Equals(const Fraction& left, const Fraction& right);
  bool Equals(const Fraction& other) const { return Equals(*this, other); }
  // False for an empty any or another type.
  template <class T>
    requires std::same_as<T, std::any>
  bool Equals(const T& obj) const {
    return EqualsObject(obj);
  }

  // Over the stored integers: (hash of numerator) * 33 ^ (hash of denominator), wrapping.
  static int32_t GetHashCode(const Fraction& fraction);
  int32_t GetHashCode() const { return GetHashCode(*this); }

  // The numerator, and "/" and the denominator unless it is 1, formatted as stored ("R", the
  // current culture unless a provider is given). Zero is the format's zero digit.
  std::string ToString() const;
  std::string ToString(const FormatProvider& provider) const;
  std::string ToString(std::string_view format) const;
  std::string ToString(std::string_view format, const FormatProvider& provider) const;

  friend Fraction operator+(const Fraction& a, const Fraction& b) { return Add(a, b); }
  friend Fraction operator-(const Fraction& a, const Fraction& b) { return Subtract(a, b); }
  friend Fraction operator*(const Fraction& a, const Fraction& b) { return Multiply(a, b); }
  friend Fraction operator/(const Fraction& a, const Fraction& b) { return Divide(a, b); }
  friend Fraction operator%(const Fraction& a, const Fraction& b) { return Remainder(a, b); }
  friend Fraction operator-(const Fraction& f) { return Negate(f); }
  friend Fraction operator+(const Fraction& f) { return f; }
  Fraction& operator++() { return *this = Add(*this, One()); }
  Fraction& operator--() { return *this = Subtract(*this, One()); }
  Fraction operator++(int) {
    Fraction before = *this;
    ++*this;
    return before;
  }
  Fraction operator--(int) {
    Fraction before = *this;
    --*this;
    return before;
  }
  friend bool operator==(const Fraction& a, const Fraction& b) { return Compare(a, b) == 0; }
  friend std::weak_ordering operator<=>(const Fraction& a, const Fraction& b) {
    return Compare(a, b) <=> 0;
  }

  // Powers, roots and logarithms.

  // base^exponent, not reduced. Fails with InvalidArgumentError for a zero base and a negative
  // exponent.
  template <IntegerArgument E>
  static Fraction Pow(const Fraction& base, const E& exponent) {
    return PowInteger(base, BigInteger(exponent));
  }
  // base^(p/q) through q-th roots of precision 30 of n^p and d^p.
  template <class F>
    requires std::same_as<F, Fraction>
  static Fraction Pow(const Fraction& base, const F& exponent) {
    return PowFraction(base, exponent);
  }
  // The exact root when value is a root-th power of a fraction; otherwise a lower bound r with
  // r^root <= value that lies less than 10^-precision below the true root. Fails with
  // GeneralError for a negative value or a root below 1.
  static Fraction NthRoot(const Fraction& value, const BigInteger& root, int32_t precision);
  static Fraction Sqrt(const Fraction& value, int32_t precision);
  // ln(numerator) - ln(denominator).
  static double Log(const Fraction& fraction);

  // Parsing and conversions.

  // "34", "7/12": integers read under the current culture, stored unchanged. Fails with
  // InvalidArgumentError for an empty text or more than one "/", and with FormatError for a piece
  // that is not an integer.
  static Fraction Parse(std::string_view value);
  // nullptr counts as an absent text.
  static Fraction Parse(const char* value);

  // Fails with InvalidArgumentError (argument "value") for NaN and the infinities.
  explicit Fraction(double value);
  explicit Fraction(float value);
  // Exact. Fails with InvalidArgumentError "invalid decimal" for a malformed flag word.
  explicit Fraction(const Decimal& value);

  explicit operator double() const;
  // Fails with OverflowError when no scale from 28 down to 0 holds the value.
  explicit operator Decimal() const;
  // numerator / denominator truncated toward zero.
  explicit operator BigInteger() const;

  // Scales and limits of the conversions to double and decimal.
  static constexpr int32_t _doubleMaxScale = 308;
  static constexpr int32_t DecimalScaleMask = 0x00FF0000;
  static constexpr int32_t DecimalSignMask = INT32_MIN;
  static constexpr int32_t DecimalMaxScale = 28;
  static const BigInteger& _doublePrecision();   // 10^308
  static const BigInteger& _decimalPrecision();  // 10^28
  static const BigInteger& _decimalMaxValue();   // 2^96 - 1
  static const BigInteger& _decimalMinValue();   // -(2^96 - 1)

 private:
  // The in-place sum of BigRational sets a fraction's parts without new storage.
  friend class BigRational;

  static Fraction PowInteger(const Fraction& base, const BigInteger& exponent);
  static Fraction PowFraction(const Fraction& base, const Fraction& exponent);
  // The whole-number shortcuts shared by every conversion from floating point.
  static std::optional<Fraction> CheckForWholeValues(double value);
  static Fraction Initialize(double value, int precision);
  static bool IsInRangeDouble(const BigInteger& number);
  static bool IsInRangeDecimal(const BigInteger& number);
  static Fraction RemainderOfIntegers(const BigInteger& dividend, const BigInteger& divisor);
  static BigInteger DivRemOfIntegers(const BigInteger& dividend, const BigInteger& divisor,
                                     Fraction& remainder);
  // abs(x)*abs(y)/gcd(abs(x), abs(y)); fails for two zeros.
  static BigInteger LCM(const BigInteger& x, const BigInteger& y);
  int CompareToObject(const std::any& obj) const;
  bool EqualsObject(const std::any& obj) const;

  BigInteger _numerator;
  BigInteger _denominator;
};

}  // namespace tycoon

// Consistent with ==: equal values hash alike whatever their stored form.
template <>
struct std::hash<tycoon::Fraction> {
  size_t operator()(const tycoon::Fraction& fraction) const;
};
