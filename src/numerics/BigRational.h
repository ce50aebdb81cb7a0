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
#include "numerics/Fraction.h"
#include "numerics/IntegerArgument.h"

namespace tycoon {

class PreparedFactor;

// The exact amount: a signed whole part plus a fraction whose magnitude extends the whole part
// away from zero, so (-5, 1/2) is -5 1/2. Every constructor normalises the sign; arithmetic
// results are canonical: WholePart is the value truncated toward zero and the fraction is proper,
// in lowest terms, with the sign carried by the whole part (or by the numerator below 1).
class BigRational {
 public:
  // (0, 0/1).
  BigRational();
  // (value, 0/1).
  template <MachineInteger T>
  BigRational(T value) : BigRational(BigInteger(value)) {}  // NOLINT: implicit on purpose
  BigRational(const BigInteger& value);                    // NOLINT: implicit on purpose
  // (0, fraction), not reduced.
  BigRational(const Fraction& fraction);  // NOLINT: implicit on purpose
  // (whole, fraction). Only an actual Fraction selects this form, so that two integers always mean
  // numerator and denominator.
  template <class F>
    requires std::same_as<F, Fraction>
  BigRational(BigInteger whole, const F& fraction) : BigRational(std::move(whole), fraction, 0) {}
  // (0, numerator/denominator), neither reduced nor made proper: 1500 over 1000 has WholePart 0.
  BigRational(BigInteger numerator, BigInteger denominator);
  // (whole, numerator/denominator).
  BigRational(BigInteger whole, BigInteger numerator, BigInteger denominator);

  static const BigRational& Zero();      // (0, 0/1)
  static const BigRational& One();       // (1, 0/1)
  static const BigRational& MinusOne();  // (-1, 0/1)

  const BigInteger& WholePart() const { return _wholePart; }
  const Fraction& FractionalPart() const { return _fractionalPart; }
  // The sign of WholePart, or of the fraction when WholePart is 0.
  int Sign() const;
  // Any denominator: 0/4 and 0/0 are zero too.
  bool IsZero() const { return _wholePart.is_zero() && _fractionalPart.IsZero(); }

  // Canonical results.
  static BigRational Add(const BigRational& augend, const BigRational& addend);
  static BigRational Subtract(const BigRational& minuend, const BigRational& subtrahend);
  static BigRational Multiply(const BigRational& multiplicand, const BigRational& multiplier);
  // Fails with std::overflow_error "Division by zero." for a non-zero dividend; 0 by 0 is a zero.
  static BigRational Divide(const BigRational& dividend, const BigRational& divisor);
  // number - t*mod, t the quotient truncated toward zero: (0, unreduced fraction).
  static BigRational Mod(const BigRational& number, const BigRational& mod);
  static BigRational Negate(const BigRational& rational);
  static BigRational Abs(const BigRational& rational);

  // Two integers: the exact quotient, whole part truncated, fraction not reduced (6/4 is (1, 2/4)).
  template <IntegerArgument X, IntegerArgument Y>
  static BigRational Divide(const X& dividend, const Y& divisor) {
    return DivideIntegers(BigInteger(dividend), BigInteger(divisor));
  }
  // Two integers: (0, (x rem y)/y).
  template <IntegerArgument X, IntegerArgument Y>
  static BigRational Remainder(const X& dividend, const Y& divisor) {
    return RemainderOfIntegers(BigInteger(dividend), BigInteger(divisor));
  }
  // Two fractions: (0, the Fraction operation's result), not reduced.
  template <class F>
    requires std::same_as<F, Fraction>
  static BigRational Add(const F& augend, const F& addend) {
    return BigRational(Fraction::Add(augend, addend));
  }
  template <class F>
    requires std::same_as<F, Fraction>
  static BigRational Subtract(const F& minuend, const F& subtrahend) {
    return BigRational(Fraction::Subtract(minuend, subtrahend));
  }
  template <class F>
    requires std::same_as<F, Fraction>
  static BigRational Multiply(const F& multiplicand, const F& multiplier) {
    return BigRational(Fraction::Multiply(multiplicand, multiplier));
  }
  template <class F>
    requires std::same_as<F, Fraction>
  static BigRational Divide(const F& dividend, const F& divisor) {
    return BigRational(Fraction::Divide(dividend, divisor));
  }

  // The least common multiple of the two improper fractions' denominators.
  static BigRational LeastCommonDenominator(const BigRational& left, const BigRational& right);
  // The Fraction greatest common divisor of the two improper fractions.
  static BigRational GreatestCommonDivisor(const BigRational& left, const BigRational& right);

  // Values are normalised when built, so this returns its argument.
  static BigRational NormalizeSign(const BigRational& value);
  // The value as one fraction: (w*d + n)/d, or (w*d - n)/d for a negative whole part.
  Fraction GetImproperFraction() const;
  // The canonical form of the same value.
  static BigRational Reduce(const BigRational& value);

  // Negative, zero or positive, by value.
  static int Compare(const BigRational& left, const BigRational& right);
  int CompareTo(const BigRational& other) const { return Compare(*this, other); }
  // 1 for an empty any; fails with InvalidArgumentError for anything but a BigRational.
  template <class T>
    requires std::same_as<T, std::any>
  int CompareTo(const T& obj) const {
    return CompareToObject(obj);
  }

  // Both reduced, then whole part, numerator and denominator each equal: (0, 0/4) is == to Zero
  // but not Equals to it.
  bool Equals(const BigRational& other) const;
  // False for an empty any or another type.
  template <class T>
    requires std::same_as<T, std::any>
  bool Equals(const T& obj) const {
    return EqualsObject(obj);
  }

  // (hash of WholePart) * 33 ^ (the fraction's hash), wrapping, over the stored parts.
  int32_t GetHashCode() const;
  static int32_t CombineHashCodes(int32_t h1, int32_t h2);

  // "5 + 1/2", "-5 - 1/2", "-3/4", "12", "0": the reduced value in "R" under the current culture
  // or the given provider.
  std::string ToString() const;
  std::string ToString(const FormatProvider& provider) const;
  // The format is accepted but not applied: the same text as ToString().
  std::string ToString(std::string_view format) const;
  std::string ToString(std::string_view format, const FormatProvider& provider) const;

  friend BigRational operator+(const BigRational& a, const BigRational& b) { return Add(a, b); }
  friend BigRational operator-(const BigRational& a, const BigRational& b) {
    return Subtract(a, b);
  }
  friend BigRational operator*(const BigRational& a, const BigRational& b) {
    return Multiply(a, b);
  }
  friend BigRational operator/(const BigRational& a, const BigRational& b) { return Divide(a, b); }
  friend BigRational operator%(const BigRational& a, const BigRational& b) { return Mod(a, b); }
  friend BigRational operator-(const BigRational& r) { return Negate(r); }
  friend BigRational operator+(const BigRational& r) { return r; }
  // Add(*this, addend), kept in this value's own storage where it can be: money grows by a
  // payment many times a second.
  BigRational& operator+=(const BigRational& addend);
  // Products by a factor prepared once (PreparedFactor.h), part for part those of
  // Multiply(value, factor.Value()). MultiplyInto writes over result's own storage, which may be
  // value itself: a price grows by its factor at every purchase.
  static void MultiplyInto(BigRational& result, const BigRational& value,
                           const PreparedFactor& factor);
  friend BigRational operator*(const BigRational& value, const PreparedFactor& factor);
  BigRational& operator*=(const PreparedFactor& factor) {
    MultiplyInto(*this, *this, factor);
    return *this;
  }
  BigRational& operator++() { return *this = Add(*this, One()); }
  BigRational& operator--() { return *this = Subtract(*this, One()); }
  BigRational operator++(int) {
    BigRational before = *this;
    ++*this;
    return before;
  }
  BigRational operator--(int) {
    BigRational before = *this;
    --*this;
    return before;
  }
  friend bool operator==(const BigRational& a, const BigRational& b) { return Compare(a, b) == 0; }
  friend std::weak_ordering operator<=>(const BigRational& a, const BigRational& b) {
    return Compare(a, b) <=> 0;
  }

  // Powers, roots and logarithms.

  // (0, Fraction::Pow of the improper fraction): not reduced.
  template <IntegerArgument E>
  static BigRational Pow(const BigRational& baseValue, const E& exponent) {
    return PowInteger(baseValue, BigInteger(exponent));
  }
  // Canonical; see Fraction::NthRoot.
  static BigRational NthRoot(const BigRational& value, int32_t root, int32_t precision);
  // NthRoot with root 2 and precision 30.
  static BigRational Sqrt(const BigRational& value);
  static double Log(const BigRational& rational);

  // Parsing and conversions.

  // "7", "1/2", "5 + 1/2", "5 1/2": integers read under the current culture; the pair is
  // sign-normalised, not reduced. Fails with InvalidArgumentError.
  static BigRational Parse(std::string_view value);
  // nullptr counts as an absent text.
  static BigRational Parse(const char* value);

  // Fail with InvalidArgumentError (argument "value") for NaN and the infinities.
  explicit BigRational(double value);
  explicit BigRational(float value);
  // Exact.
  explicit BigRational(const Decimal& value);

  explicit operator double() const;
  // Fails with OverflowError beyond the decimal range.
  explicit operator Decimal() const;
  // The improper fraction, simplified.
  operator Fraction() const;  // NOLINT: implicit on purpose

 private:
  static BigRational PowInteger(const BigRational& baseValue, const BigInteger& exponent);
  // The whole-number shortcuts shared by the conversions from floating point.
  static std::optional<BigRational> CheckForWholeValues(double value);
  template <class Real>
  static BigRational FromReal(Real value);
  BigRational(BigInteger whole, Fraction fraction, int);

  // Canonical values know it: the type's own results are in lowest terms, and the arithmetic on
  // them uses the rational algorithms that need no reduction of a whole result (the gcd of the
  // denominators for sums, crosswise cancelling for products and quotients). A value built from a
  // numerator and a denominator does not know it and is reduced first.
  struct CanonicalTag {};
  BigRational(BigInteger value, CanonicalTag);
  // (whole, numerator/denominator) already canonical.
  BigRational(BigInteger whole, BigInteger numerator, BigInteger denominator, CanonicalTag);
  static BigRational Canonical(BigRational value);
  static BigRational ReduceUnknown(const BigRational& value);
  // Reduce would hand the pair back unchanged.
  static bool IsKnownCanonical(const BigRational& value) {
    return value._isCanonical || IsPlainWhole(value);
  }
  // n/0 with n != 0 fails in Reduce; everything else can be reduced.
  static bool CanReduce(const BigRational& value) {
    return !value._fractionalPart.Denominator().is_zero() || value._fractionalPart.IsZero();
  }
  // The results in lowest terms, or nothing where the general road must decide: a zero result
  // keeps the denominator that road arrives at, and n/0 fails there or gives 0/0.
  static std::optional<BigRational> SumOfCanonical(const BigRational& left,
                                                   const BigRational& right, bool subtract);
  static std::optional<BigRational> ProductOfCanonical(const BigRational& left,
                                                       const BigRational& right);
  static std::optional<BigRational> QuotientOfCanonical(const BigRational& dividend,
                                                        const BigRational& divisor);
  // A value whose improper fraction, in lowest terms, fits in 32 bits above and below: a price
  // factor, an investor multiplier, a cycle length.
  struct SmallRatio {
    bool negative;
    std::uint64_t numerator;
    std::uint64_t denominator;
  };
  static std::optional<SmallRatio> AsSmallRatio(const BigRational& value);
  friend class PreparedFactor;
  // value * (numerator/denominator) for a canonical non-zero value and a small factor in lowest
  // terms: only short passes by the factor's parts, no product of the value's long parts.
  static BigRational MultiplyBySmall(const BigRational& value, const SmallRatio& factor);
  // The same canonical parts written into whole, numerator and denominator, none of which may be
  // value's own.
  static void MultiplyBySmallInto(const BigRational& value, const SmallRatio& factor,
                                  BigInteger& whole, BigInteger& numerator,
                                  BigInteger& denominator);
  // Whether value * factor takes the small factor's road, and the canonical value it starts from.
  static bool TakesSmallRoad(const BigRational& value);
  // whole + numerator/denominator in canonical form, for a fraction in lowest terms with a
  // positive denominator and a magnitude below 2; nothing for zero.
  static std::optional<BigRational> WholePlusFraction(BigInteger whole, BigInteger numerator,
                                                      BigInteger denominator);
  // numerator/denominator in lowest terms with a positive denominator, not zero, split into the
  // canonical (whole, proper fraction).
  static BigRational SplitLowestTerms(const BigInteger& numerator, BigInteger denominator);

  // (w, 0/1): the form of every whole amount, whose sums, differences, products and order need
  // no fraction arithmetic. Mines pay and compare whole amounts many times a second.
  static bool IsPlainWhole(const BigRational& value) {
    return value._fractionalPart.Numerator().is_zero() && value._fractionalPart.Denominator() == 1;
  }
  static bool HasProperFraction(const BigRational& value) {
    const Fraction& f = value._fractionalPart;
    return f.Numerator().sign() >= 0 && f.Denominator().sign() > 0 && f.Numerator() < f.Denominator();
  }
  // A value of at least 0 whose fraction is proper: its sums and products can be formed from
  // the whole parts and the small fractions apart.
  static bool IsNonNegativeProper(const BigRational& value) {
    return value._wholePart.sign() >= 0 && HasProperFraction(value);
  }
  // A proper fraction 0 <= n < d with d below 2^31: two of them add and multiply in 64 bits.
  struct SmallFraction {
    std::uint64_t numerator;
    std::uint64_t denominator;
  };
  static std::optional<SmallFraction> AsSmallFraction(const Fraction& proper);
  // whole x d + n, in storage unless the fraction is 0/1 and whole itself is the answer.
  static const BigInteger& ImproperNumerator(const BigInteger& whole, const SmallFraction& fraction,
                                             BigInteger& storage);
  // (whole, numerator/denominator) with 0 < numerator < denominator, reduced here.
  static BigRational WithSmallFraction(BigInteger whole, std::uint64_t numerator,
                                       std::uint64_t denominator);
  static BigRational DivideIntegers(const BigInteger& dividend, const BigInteger& divisor);
  static BigRational RemainderOfIntegers(const BigInteger& dividend, const BigInteger& divisor);
  void NormalizeSignInPlace();
  int CompareToObject(const std::any& obj) const;
  bool EqualsObject(const std::any& obj) const;

  BigInteger _wholePart;
  Fraction _fractionalPart;
  bool _isCanonical = false;
};

}  // namespace tycoon

// Consistent with ==: equal values hash alike whatever their stored form.
template <>
struct std::hash<tycoon::BigRational> {
  size_t operator()(const tycoon::BigRational& value) const;
};
