/*
 * Checks conversions from double, float and Decimal into Fraction and BigRational, back out to
 * double, Decimal and BigInteger, and between the two rational types. Table rows feed a
 * constructor or cast, and the helpers then compare the stored integers, so a result that is equal
 * in value but not in the expected form still fails. Error cases check the exception type and, for
 * most of them, its text. Powers of ten far beyond the range of a double exercise overflow and
 * underflow.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "numerics/BigRational.h"
#include "numerics/Decimal.h"
#include "numerics/Fraction.h"
#include "numerics/IntegerDivision.h"
#include "numerics/InvalidArgumentError.h"
#include "numerics/OverflowError.h"
#include "support/CultureScope.h"
#include "support/GmpOracle.h"

namespace tycoon {
namespace {

BigInteger TenTo(unsigned exponent) { return boost::multiprecision::pow(BigInteger(10), exponent); }

Decimal D(const char* text) { return *Decimal::Parse(text); }

// Compares the two stored integers separately instead of comparing by value: 2/4 where 1/2 is
// expected fails.
void ExpectFraction(const Fraction& f, const BigInteger& n, const BigInteger& d,
                    const std::string& what) {
  EXPECT_EQ(f.Numerator(), n) << what;
  EXPECT_EQ(f.Denominator(), d) << what;
}

// The sign sits on the whole part when that is nonzero and on the numerator otherwise: -2.5 is
// expected as (-2, 1/2), but -0.5 as (0, -1/2).
void ExpectPair(const BigRational& r, const BigInteger& w, const BigInteger& n, const BigInteger& d,
                const std::string& what) {
  EXPECT_EQ(r.WholePart(), w) << what;
  ExpectFraction(r.FractionalPart(), n, d, what);
}

// Needs a callable whose conversion throws. An exception of another type is not caught here, so it
// leaves the helper and fails the calling test.
template <class Make>
void ExpectValueError(Make make, const char* message) {
  try {
    make();
    ADD_FAILURE() << "no failure, expected " << message;
  } catch (const InvalidArgumentError& error) {
    EXPECT_STREQ(error.what(), message);
    EXPECT_EQ(error.ParamName(), "value");
  }
}

TEST(Constants, ScalesAndLimits) {
  EXPECT_EQ(Fraction::_doubleMaxScale, 308);
  EXPECT_EQ(Fraction::_doublePrecision(), TenTo(308));
  EXPECT_EQ(Fraction::_decimalPrecision(), TenTo(28));
  EXPECT_EQ(Fraction::_decimalMaxValue().str(), "79228162514264337593543950335");
  EXPECT_EQ(Fraction::_decimalMinValue().str(), "-79228162514264337593543950335");
  // 16711680 is 0xFF0000, bits 16 to 23 of the flag word, which is why scales are written as a
  // shift by 16 further down.
  EXPECT_EQ(Fraction::DecimalScaleMask, 16711680);
  EXPECT_EQ(Fraction::DecimalSignMask, -2147483648LL);
  EXPECT_EQ(Fraction::DecimalMaxScale, 28);
}

TEST(FractionFromDouble, Values) {
  struct Case {
    double value;
    BigInteger numerator;
    BigInteger denominator;
  };
  // 1.0 / 3.0 must come back as 1/3, although its shortest decimal text, 0.3333333333333333, would
  // give 3333333333333333 over 10^16. Results are in lowest terms: 123.456 is 123456/1000, and
  // dividing both by 8 gives 15432/125.
  const std::vector<Case> cases = {
      {0.0, 0, 1},
      {1.0, 1, 1},
      {-1.0, -1, 1},
      {3.0, 3, 1},
      {-12.0, -12, 1},
      {0.25, 1, 4},
      {-0.25, -1, 4},
      {0.75, 3, 4},
      {1.0 / 3.0, 1, 3},
      {0.1, 1, 10},
      {2.75, 11, 4},
      // Scaling the double by 100 and truncating would give 28/100.
      {0.29, 29, 100},
      {-0.29, -29, 100},
      {123.456, 15432, 125},
  };
  for (const auto& c : cases) {
    ExpectFraction(Fraction(c.value), c.numerator, c.denominator, std::to_string(c.value));
  }
  // A whole double is its exact integer.
  ExpectFraction(Fraction(1e300), testing::FromGmp(mpz_class(1e300)), 1, "1e300");
}

TEST(FractionFromDouble, DecimalPlacesDoNotDependOnTheCulture) {
  // Has to be a named local: a temporary would be destroyed at the end of its own statement,
  // before the conversions run.
  const testing::CultureScope scope(testing::CommaCulture());
  ExpectFraction(Fraction(0.75), 3, 4, "0.75");
  ExpectFraction(Fraction(-0.29), -29, 100, "-0.29");
}

TEST(FractionFromDouble, TheSmallestDoublesConvert) {
  // 1 / 5e-324 is infinite: the decimal places give the value instead.
  const double tiny = std::numeric_limits<double>::denorm_min();
  // Five units at the 324th decimal place are 5/10^324, which reduces to 1/(2 * 10^323).
  ExpectFraction(Fraction(tiny), 1, TenTo(323) * 2, "5e-324");
  // The float's widened double, 1.401298464324817e-45, through its places.
  ExpectFraction(Fraction(std::numeric_limits<float>::denorm_min()), BigInteger(1401298464324817),
                 TenTo(60), "1.4e-45f");
}

TEST(FractionFromDouble, NotANumberAndInfinityFail) {
  // Both signs of infinity share one message, and the float inputs must fail exactly as the double
  // ones do.
  ExpectValueError([] { return Fraction(std::nan("")); }, "Value is not a number");
  ExpectValueError([] { return Fraction(HUGE_VAL); }, "Cannot represent infinity");
  ExpectValueError([] { return Fraction(-HUGE_VALF); }, "Cannot represent infinity");
  ExpectValueError([] { return BigRational(std::nanf("")); }, "Value is not a number");
  ExpectValueError([] { return BigRational(-HUGE_VAL); }, "Cannot represent infinity");
}

TEST(FractionFromFloat, Values) {
  ExpectFraction(Fraction(0.5f), 1, 2, "0.5f");
  // The float nearest to 0.1 widens to about 0.10000000149, yet 1/10 is expected, so the widening
  // error must not reach the fraction.
  ExpectFraction(Fraction(0.1f), 1, 10, "0.1f");
  ExpectFraction(Fraction(0.2f), 1, 5, "0.2f");
  ExpectFraction(Fraction(16777216.0f), 16777216, 1, "2^24");
}

TEST(BigRationalFromDouble, Values) {
  struct Case {
    double value;
    BigInteger whole;
    BigInteger numerator;
    BigInteger denominator;
  };
  const std::vector<Case> cases = {
      {2.5, 2, 1, 2},   {-2.5, -2, 1, 2}, {-0.5, 0, -1, 2}, {1.0, 1, 0, 1},  {-1.0, -1, 0, 1},
      {0.0, 0, 0, 1},   {7.0, 7, 0, 1},   {3.25, 3, 1, 4},  {-0.75, 0, -3, 4}, {1e20, TenTo(20), 0, 1},
  };
  for (const auto& c : cases) {
    ExpectPair(BigRational(c.value), c.whole, c.numerator, c.denominator, std::to_string(c.value));
  }
  ExpectPair(BigRational(2.5f), 2, 1, 2, "2.5f");
  ExpectPair(BigRational(-0.25f), 0, -1, 4, "-0.25f");
}

TEST(FractionFromDecimal, Values) {
  struct Case {
    Decimal value;
    BigInteger numerator;
    BigInteger denominator;
  };
  // Trailing zeros leave no trace in the fraction: 3.00 becomes 3/1 and not 300/100, and 0.000
  // becomes 0/1.
  const std::vector<Case> cases = {
      {D("2.5"), 5, 2},
      {D("-0.75"), -3, 4},
      {D("3.00"), 3, 1},
      {D("0.000"), 0, 1},
      {D("1"), 1, 1},
      // Exact where a double is not.
      {D("79228162514264337593543950335"), BigInteger("79228162514264337593543950335"), 1},
      {D("1.0000000000000000000000000001"), TenTo(28) + 1, TenTo(28)},
  };
  for (const auto& c : cases) ExpectFraction(Fraction(c.value), c.numerator, c.denominator, c.value.ToString());

  // The last argument is the flag word. Here bit 0 is set, which belongs to neither the sign nor
  // the scale; the next case uses scale bits only, but with 29, one above the maximum of 28.
  ExpectValueError([] { return Fraction(Decimal::FromBits(1, 0, 0, 1)); }, "invalid decimal");
  ExpectValueError([] { return Fraction(Decimal::FromBits(1, 0, 0, 29u << 16)); }, "invalid decimal");
  // Scale 28 with the sign is well formed.
  ExpectFraction(Fraction(Decimal::FromBits(1, 0, 0, Decimal::SignMask | (28u << 16))), -1,
                 TenTo(28), "-1e-28");
}

TEST(BigRationalFromDecimal, Values) {
  ExpectPair(BigRational(D("2.5")), 2, 1, 2, "2.5");
  ExpectPair(BigRational(D("-2.5")), -2, 1, 2, "-2.5");
  ExpectPair(BigRational(D("-0.5")), 0, -1, 2, "-0.5");
  ExpectPair(BigRational(D("1")), 1, 0, 1, "1");
  ExpectPair(BigRational(D("0")), 0, 0, 1, "0");
  ExpectPair(BigRational(D("1.0000000000000000000000000001")), 1, 1, TenTo(28), "1+1e-28");
  ExpectPair(BigRational(D("-79228162514264337593543950335")),
             BigInteger("-79228162514264337593543950335"), 0, 1, "-max");
}

TEST(ToDouble, Values) {
  EXPECT_EQ(static_cast<double>(BigRational(BigInteger(2), BigInteger(1), BigInteger(2))), 2.5);
  EXPECT_EQ(static_cast<double>(BigRational(BigInteger(-2), BigInteger(1), BigInteger(2))), -2.5);
  EXPECT_EQ(static_cast<double>(BigRational(BigInteger(1), BigInteger(3))), 1.0 / 3.0);
  EXPECT_EQ(static_cast<double>(BigRational::Zero()), 0.0);
  // 10^400 is beyond the largest double, about 1.8 * 10^308, so the result is infinity with the
  // sign of the fraction; the reciprocal underflows to zero.
  EXPECT_EQ(static_cast<double>(Fraction(TenTo(400))), HUGE_VAL);
  EXPECT_EQ(static_cast<double>(Fraction(-TenTo(400))), -HUGE_VAL);
  EXPECT_EQ(static_cast<double>(Fraction(BigInteger(1), TenTo(400))), 0.0);
  // Numerator and denominator each overflow a double here, and infinity divided by infinity would
  // be NaN. The ratio must therefore be formed before either is narrowed, with a small tolerance
  // for rounding.
  EXPECT_NEAR(static_cast<double>(Fraction(TenTo(400), TenTo(399))), 10.0, 1e-12);
  EXPECT_NEAR(static_cast<double>(Fraction(TenTo(350) * 3, TenTo(351))), 0.3, 1e-12);
  EXPECT_NEAR(static_cast<double>(Fraction(TenTo(320) * 7, TenTo(20) * 3)) / 7e300 * 3, 1.0, 1e-12);
  EXPECT_EQ(static_cast<double>(BigRational(TenTo(400))), HUGE_VAL);
  // A zero denominator is an error even where the huge numerator alone would give infinity.
  EXPECT_THROW(static_cast<double>(Fraction(TenTo(400), BigInteger(0))), std::overflow_error);
}

TEST(ToDecimal, Values) {
  EXPECT_EQ(static_cast<Decimal>(Fraction(BigInteger(1), BigInteger(3))).ToString(),
            "0.3333333333333333333333333333");
  EXPECT_EQ(static_cast<Decimal>(Fraction(BigInteger(-3), BigInteger(4))).ToString(), "-0.75");
  // Both integers exceed the Decimal range although their quotient fits. The comparison is on
  // text, so the trailing zeros are part of the expected result.
  EXPECT_EQ(static_cast<Decimal>(Fraction(TenTo(40), TenTo(39))).ToString(), "10.000000000000000000000000000");
  EXPECT_EQ(static_cast<Decimal>(Fraction(BigInteger(1), TenTo(40))).ToString(), "0");
  // The exact value is -(10 + 7 * 10^-29). Ten with 28 places would need the mantissa 10^29, above
  // the limit of about 7.9 * 10^28, so at most 27 places fit and the 7 is dropped.
  EXPECT_EQ(static_cast<Decimal>(Fraction(-TenTo(30) - 7, TenTo(29))).ToString(),
            "-10.000000000000000000000000000");
  EXPECT_EQ(static_cast<Decimal>(BigRational(BigInteger(-2), BigInteger(1), BigInteger(2))).ToString(),
            "-2.5");
  EXPECT_EQ(static_cast<Decimal>(BigRational(BigInteger(1), BigInteger(8))).ToString(), "0.125");

  try {
    // 2^96 is the first integer out of range, one above the largest mantissa.
    static_cast<void>(static_cast<Decimal>(Fraction((BigInteger(1) << 96), BigInteger(1))));
    ADD_FAILURE() << "no failure";
  } catch (const OverflowError& error) {
    EXPECT_STREQ(error.what(), "Value was either too large or too small for a decimal.");
  }
  EXPECT_THROW(static_cast<void>(static_cast<Decimal>(BigRational(BigInteger(1) << 96))), OverflowError);
}

TEST(BetweenTypes, Values) {
  // Copy initialisation compiles only if the conversion is implicit. The whole part's sign covers
  // the fraction too: -(2 * 2 + 1)/2 is -5/2.
  const Fraction improper = BigRational(BigInteger(-2), BigInteger(1), BigInteger(2));
  ExpectFraction(improper, -5, 2, "(-2, 1/2)");
  // The two directions differ: going to Fraction reduces 6/4 to 3/2, while going to BigRational
  // below keeps 6/4 beside a whole part of 0.
  const Fraction simplified = BigRational(BigInteger(6), BigInteger(4));
  ExpectFraction(simplified, 3, 2, "6/4");
  const BigRational fromFraction = Fraction(BigInteger(6), BigInteger(4));
  ExpectPair(fromFraction, 0, 6, 4, "6/4");
  const BigRational normalised = Fraction(BigInteger(3), BigInteger(-4));
  ExpectPair(normalised, 0, -3, 4, "3/-4");
  EXPECT_EQ(static_cast<BigInteger>(Fraction(BigInteger(7), BigInteger(2))), 3);
  // Truncates toward zero: -3.5 gives -3, where rounding down would give -4.
  EXPECT_EQ(static_cast<BigInteger>(Fraction(BigInteger(-7), BigInteger(2))), -3);
  EXPECT_THROW(static_cast<BigInteger>(Fraction(BigInteger(7), BigInteger(0))), std::overflow_error);
}

}  // namespace
}  // namespace tycoon
