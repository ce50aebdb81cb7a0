#include "numerics/BigRational.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "numerics/WholeNumberText.h"

namespace tycoon {
namespace {

// The stored pair, written (whole, n/d), so that a failure shows the exact form.
std::string Pair(const BigRational& value) {
  return "(" + value.WholePart().str() + ", " + value.FractionalPart().Numerator().str() + "/" +
         value.FractionalPart().Denominator().str() + ")";
}

BigRational Of(long long whole, long long numerator, long long denominator) {
  return BigRational(BigInteger(whole), BigInteger(numerator), BigInteger(denominator));
}

BigRational Of(long long numerator, long long denominator) {
  return BigRational(BigInteger(numerator), BigInteger(denominator));
}

BigInteger PowerOfTen(int exponent) {
  BigInteger value = 1;
  for (int i = 0; i < exponent; ++i) value *= 10;
  return value;
}

TEST(BigRationalConstruction, BuildsTheStatedPairs) {
  struct Case {
    BigRational value;
    const char* pair;
  };
  const std::vector<Case> cases = {
      {BigRational(), "(0, 0/1)"},
      {BigRational(7), "(7, 0/1)"},
      {BigRational(-7), "(-7, 0/1)"},
      {BigRational(static_cast<uint8_t>(200)), "(200, 0/1)"},
      {BigRational(static_cast<int16_t>(-300)), "(-300, 0/1)"},
      {BigRational(UINT64_MAX), "(18446744073709551615, 0/1)"},
      {BigRational(INT64_MIN), "(-9223372036854775808, 0/1)"},
      {BigRational(PowerOfTen(30)), "(1000000000000000000000000000000, 0/1)"},
      {BigRational(Fraction(3, 4)), "(0, 3/4)"},
      {BigRational(Fraction(3, -4)), "(0, -3/4)"},
      {BigRational(BigInteger(2), Fraction(1, 3)), "(2, 1/3)"},
      // Neither reduced nor made proper.
      {Of(1500, 1000), "(0, 1500/1000)"},
      {Of(1, -2), "(0, -1/2)"},
      {Of(2, 1, 3), "(2, 1/3)"},
      // A positive whole part with a negative fraction makes the value negative.
      {Of(5, -1, 2), "(-5, 1/2)"},
      {Of(5, 1, -2), "(-5, 1/2)"},
      // A negative whole part with a negative fraction is left as it is (it denotes -4 1/2).
      {Of(-5, -1, 2), "(-5, -1/2)"},
      {Of(0, 0, -5), "(0, 0/-5)"},
      {Of(3, 0, 0), "(3, 0/0)"},
  };
  for (const Case& c : cases) EXPECT_EQ(Pair(c.value), c.pair);
}

TEST(BigRationalConstruction, ConvertsImplicitlyFromIntegers) {
  const BigRational fromInt = 42;
  const BigRational fromBig = BigInteger(-42);
  EXPECT_EQ(Pair(fromInt), "(42, 0/1)");
  EXPECT_EQ(Pair(fromBig), "(-42, 0/1)");
  EXPECT_EQ(Pair(BigRational::Add(fromInt, 1)), "(43, 0/1)");
}

TEST(BigRationalConstants, HaveTheirPairs) {
  EXPECT_EQ(Pair(BigRational::Zero()), "(0, 0/1)");
  EXPECT_EQ(Pair(BigRational::One()), "(1, 0/1)");
  EXPECT_EQ(Pair(BigRational::MinusOne()), "(-1, 0/1)");
  EXPECT_EQ(&BigRational::Zero(), &BigRational::Zero());
}

TEST(BigRationalArithmetic, GivesCanonicalResults) {
  struct Case {
    const char* name;
    BigRational result;
    const char* pair;
  };
  const BigRational half = Of(1, 2);
  const std::vector<Case> cases = {
      {"1/2 + 1/2", BigRational::Add(half, half), "(1, 0/1)"},
      {"1/2 - 1/2 keeps the denominator it reached", BigRational::Subtract(half, half),
       "(0, 0/4)"},
      {"1500/1000 * 10", BigRational::Multiply(Of(1500, 1000), 10), "(15, 0/1)"},
      {"7/2 * 2/3", BigRational::Multiply(Of(7, 2), Of(2, 3)), "(2, 1/3)"},
      {"7 / 2", BigRational::Divide(BigRational(7), BigRational(2)), "(3, 1/2)"},
      {"-7 / 2", BigRational::Divide(BigRational(-7), BigRational(2)), "(-3, 1/2)"},
      {"5 1/2 + -5 1/2", BigRational::Add(Of(5, 1, 2), Of(-5, 1, 2)), "(0, 0/4)"},
      {"-5 1/2 - 1/3", BigRational::Subtract(Of(-5, 1, 2), Of(1, 3)), "(-5, 5/6)"},
      {"-1/3 - 1/3", BigRational::Subtract(Of(-1, 3), Of(1, 3)), "(0, -2/3)"},
      {"-1/2 * 3", BigRational::Multiply(Of(-1, 2), 3), "(-1, 1/2)"},
      {"-2 1/2 * -2 1/2", BigRational::Multiply(Of(-2, 1, 2), Of(-2, 1, 2)), "(6, 1/4)"},
      {"3 / -4", BigRational::Divide(BigRational(3), BigRational(-4)), "(0, -3/4)"},
      {"1 1/2 / 1/4", BigRational::Divide(Of(1, 1, 2), Of(1, 4)), "(6, 0/1)"},
      {"0 / 0", BigRational::Divide(BigRational::Zero(), BigRational::Zero()), "(0, 0/0)"},
      {"operators", (BigRational(10) - Of(1, 4)) * 2 / Of(3, 2) + 1, "(14, 0/1)"},
  };
  for (const Case& c : cases) EXPECT_EQ(Pair(c.result), c.pair) << c.name;
}

TEST(BigRationalArithmetic, DividingByZeroFailsWithTheIntegersError) {
  try {
    BigRational::Divide(BigRational(5), BigRational::Zero());
    FAIL() << "no error";
  } catch (const std::overflow_error& error) {
    EXPECT_STREQ(error.what(), "Division by zero.");
  }
  // Zero by zero is a zero that every operation treats as zero.
  const BigRational zeroByZero = BigRational::Divide(BigRational::Zero(), BigRational::Zero());
  EXPECT_TRUE(zeroByZero.IsZero());
  EXPECT_TRUE(zeroByZero == BigRational::Zero());
  EXPECT_EQ(Pair(zeroByZero + 3), "(3, 0/1)");
}

TEST(BigRationalComparison, OrdersByValue) {
  EXPECT_LT(BigRational::Compare(Of(-1, 1, 2), Of(-1, 2)), 0);
  EXPECT_GT(BigRational::Compare(Of(2, 1, 3), Of(2, 1, 4)), 0);
  EXPECT_EQ(BigRational::Compare(Of(1500, 1000), Of(1, 1, 2)), 0);
  EXPECT_TRUE(BigRational(3) > Of(5, 2));
  EXPECT_TRUE(Of(-7, 2) < Of(-3, 1, 4));
  EXPECT_TRUE(Of(-7, 2) <= Of(-3, 1, 2));
  EXPECT_TRUE(Of(-7, 2) >= Of(-3, 1, 2));
  EXPECT_TRUE(Of(-7, 2) != Of(-3, 1, 4));
  EXPECT_TRUE(BigRational::Subtract(Of(1, 2), Of(1, 2)) == BigRational::Zero());
}

TEST(BigRationalText, WritesMixedNumbersUnderTheInvariantCulture) {
  struct Case {
    BigRational value;
    const char* text;
  };
  const std::vector<Case> cases = {
      {Of(5, 1, 2), "5 + 1/2"},
      {Of(-5, 1, 2), "-5 - 1/2"},
      {Of(-3, 4), "-3/4"},
      {BigRational(12), "12"},
      {BigRational::Zero(), "0"},
      {BigRational::Subtract(Of(1, 2), Of(1, 2)), "0"},
      {Of(1500, 1000), "1 + 1/2"},  // reduced before it is written
  };
  for (const Case& c : cases) EXPECT_EQ(c.value.ToString(), c.text) << Pair(c.value);
}

TEST(BigRationalText, WholeValuesReadBackWithTheIntegerParser) {
  const BigRational step = 1000000;
  EXPECT_EQ(step.ToString(), "1000000");
  EXPECT_EQ(WholeNumberText::Parse(step.ToString()), BigInteger(1000000));
}

}  // namespace
}  // namespace tycoon
