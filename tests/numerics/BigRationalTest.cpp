/*
 * Checks BigRational, an exact number held as a whole part plus a fraction, mostly through its
 * stored pair rather than its value, so that a change in reduction or sign placement shows even
 * when the value is right. Small builders make the operands, and a printer turns the parts into
 * text for tables of expected pairs. Those tables pin which operations reduce and which leave
 * their parts alone, and how zeros with odd denominators behave. Later tests cover equality,
 * hashing and text, where some switch the current culture through a scope object because a plain
 * ToString() depends on it.
 */
#include "numerics/BigRational.h"

#include <gtest/gtest.h>

#include <any>
#include <functional>
#include <stdexcept>
#include <string>
#include <unordered_set>
#include <vector>

#include "numerics/BigIntegerHash.h"
#include "numerics/CultureInfo.h"
#include "numerics/InvalidArgumentError.h"
#include "numerics/WholeNumberText.h"
#include "support/CultureScope.h"

namespace tycoon {
namespace {

// The stored pair, written (whole, n/d), so that a failure shows the exact form.
std::string Pair(const BigRational& value) {
  // Reads the parts with str() and not with the value's own ToString(), which reduces first and
  // follows the current culture: 1500/1000 has to show as (0, 1500/1000), not as 1 + 1/2.
  return "(" + value.WholePart().str() + ", " + value.FractionalPart().Numerator().str() + "/" +
         value.FractionalPart().Denominator().str() + ")";
}

// The constructor may move signs, so the stored pair can differ from the arguments: Of(5, -1, 2)
// is stored as (-5, 1/2).
BigRational Of(long long whole, long long numerator, long long denominator) {
  return BigRational(BigInteger(whole), BigInteger(numerator), BigInteger(denominator));
}

// For whole values too long for a long long literal. The parse result is dereferenced unchecked,
// so digits must be a valid whole number, with an optional minus sign.
BigRational Big(const char* digits) { return BigRational(*WholeNumberText::Parse(digits)); }

// Leaves the whole part at 0 however large the fraction is, which is how the tests get improper
// and unreduced operands such as (0, 1500/1000).
BigRational Of(long long numerator, long long denominator) {
  return BigRational(BigInteger(numerator), BigInteger(denominator));
}

// Builds the power by repeated multiplication in BigInteger, so it stays exact past 64 bits; an
// exponent of 0 or less gives 1.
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
  // The constructors leave the fraction's size alone but do settle signs: a negative denominator
  // hands its sign to the numerator, so 1/-2 becomes -1/2. A zero numerator is kept as given, even
  // over -5 or 0.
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
  // Copy initialization compiles only while the integer constructors are not explicit; the bare 1
  // passed to Add below relies on the same conversion.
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
  // Compares addresses: the constant must be one shared object returned by reference, not a fresh
  // value for each call.
  EXPECT_EQ(&BigRational::Zero(), &BigRational::Zero());
}

TEST(BigRationalArithmetic, GivesCanonicalResults) {
  struct Case {
    const char* name;
    BigRational result;
    const char* pair;
  };
  const BigRational half = Of(1, 2);
  // Canonical means that the whole is split off toward zero, the fraction is reduced, and the sign
  // sits on the whole part, or on the numerator when the whole is 0: -7 / 2 is (-3, 1/2), but 3 /
  // -4 is (0, -3/4). A zero result is the exception and keeps its denominator: 1/2 - 1/2 is (2 -
  // 2)/4, stored as 0/4. Integer operands of Divide are wrapped in BigRational here because bare
  // integers select another overload, which does not reduce.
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
      // Whole parts of two machine words that cross zero: 5/76 - 387381625547900583937 is
      // -(387381625547900583936 + 71/76). (Boost's cpp_int ++ gives this one the wrong sign.)
      {"5/76 - a two-word whole", BigRational::Subtract(Of(5, 76), Big("387381625547900583937")),
       "(-387381625547900583936, 71/76)"},
      {"5/76 + its negative", BigRational::Add(Of(5, 76), Big("-387381625547900583937")),
       "(-387381625547900583936, 71/76)"},
      {"two-word whole - 5/76", BigRational::Subtract(Big("387381625547900583937"), Of(5, 76)),
       "(387381625547900583936, 71/76)"},
      // 387381625547900583937 * 3 = 1162144876643701751811 = 15291379955838180944 * 76 + 67.
      {"-two-word whole * 3/76",
       BigRational::Multiply(Big("-387381625547900583937"), Of(3, 76)),
       "(-15291379955838180944, 67/76)"},
  };
  for (const Case& c : cases) EXPECT_EQ(Pair(c.result), c.pair) << c.name;
}

TEST(BigRationalArithmetic, DividingByZeroFailsWithTheIntegersError) {
  try {
    BigRational::Divide(BigRational(5), BigRational::Zero());
    // FAIL returns from the test, so the zero-by-zero checks below run only if the division did
    // throw.
    FAIL() << "no error";
  } catch (const std::overflow_error& error) {
    EXPECT_STREQ(error.what(), "Division by zero.");
  }
  // Zero by zero is a zero that every operation treats as zero.
  const BigRational zeroByZero = BigRational::Divide(BigRational::Zero(), BigRational::Zero());
  EXPECT_TRUE(zeroByZero.IsZero());
  EXPECT_TRUE(zeroByZero == BigRational::Zero());
  // Cross-multiplying 0/0 with 3/1 would leave a denominator of 0; the clean 3 shows that the zero
  // is taken as 0/1 before the sum.
  EXPECT_EQ(Pair(zeroByZero + 3), "(3, 0/1)");
}

TEST(BigRationalComparison, OrdersByValue) {
  // With a negative whole part the fraction adds to the magnitude, so this is -1.5 against -0.5.
  // Reading the pair as -1 + 1/2 would make the two equal.
  EXPECT_LT(BigRational::Compare(Of(-1, 1, 2), Of(-1, 2)), 0);
  EXPECT_GT(BigRational::Compare(Of(2, 1, 3), Of(2, 1, 4)), 0);
  EXPECT_EQ(BigRational::Compare(Of(1500, 1000), Of(1, 1, 2)), 0);
  EXPECT_TRUE(BigRational(3) > Of(5, 2));
  EXPECT_TRUE(Of(-7, 2) < Of(-3, 1, 4));
  EXPECT_TRUE(Of(-7, 2) <= Of(-3, 1, 2));
  EXPECT_TRUE(Of(-7, 2) >= Of(-3, 1, 2));
  EXPECT_TRUE(Of(-7, 2) != Of(-3, 1, 4));
  // The difference is stored as 0/4 and Zero() as 0/1, so == has to go by value and not by stored
  // parts.
  EXPECT_TRUE(BigRational::Subtract(Of(1, 2), Of(1, 2)) == BigRational::Zero());
}

TEST(BigRationalText, WritesMixedNumbersUnderTheInvariantCulture) {
  struct Case {
    BigRational value;
    const char* text;
  };
  // The sign between the parts repeats the sign of the value, so the text can be read as a sum: -5
  // 1/2 is "-5 - 1/2". A zero fraction is dropped, whatever its denominator.
  const std::vector<Case> cases = {
      {Of(5, 1, 2), "5 + 1/2"},
      {Of(-5, 1, 2), "-5 - 1/2"},
      {Of(-3, 4), "-3/4"},
      {BigRational(12), "12"},
      {BigRational::Zero(), "0"},
      {BigRational::Subtract(Of(1, 2), Of(1, 2)), "0"},
      {Of(1500, 1000), "1 + 1/2"},  // reduced before it is written
  };
  // No provider is passed, so these texts hold only while the current culture writes plain digits
  // and signs, as the invariant one does.
  for (const Case& c : cases) EXPECT_EQ(c.value.ToString(), c.text) << Pair(c.value);
}

TEST(BigRationalText, WholeValuesReadBackWithTheIntegerParser) {
  const BigRational step = 1000000;
  EXPECT_EQ(step.ToString(), "1000000");
  EXPECT_EQ(WholeNumberText::Parse(step.ToString()), BigInteger(1000000));
}


// Shows the fraction exactly as stored, so 20/4 is not mistaken for 5/1.
std::string Stored(const Fraction& f) { return f.Numerator().str() + "/" + f.Denominator().str(); }

// Yields a bare Fraction, so that calls such as Add(F(1, 2), F(1, 2)) select the Fraction
// overloads, whose results differ in form from those for BigRational.
Fraction F(long long numerator, long long denominator) {
  return Fraction(BigInteger(numerator), BigInteger(denominator));
}

TEST(BigRationalProperties, SignAndIsZero) {
  struct Case {
    BigRational value;
    int sign;
    bool isZero;
  };
  // A zero numerator leaves the sign to the whole part, so (-3, 0/0) is negative, and a zero in
  // both places is zero over any denominator, 0 included.
  const std::vector<Case> cases = {
      {BigRational::Zero(), 0, true}, {Of(0, 4), 0, true},       {Of(0, 0), 0, true},
      {Of(-5, 1, 2), -1, false},      {Of(1, 2), 1, false},       {Of(1, -2), -1, false},
      {Of(3, 0, 1), 1, false},        {Of(-3, 0, 0), -1, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.value.Sign(), c.sign) << Pair(c.value);
    EXPECT_EQ(c.value.IsZero(), c.isZero) << Pair(c.value);
  }
}

TEST(BigRationalImproperFraction, IsTheValueAsOneFraction) {
  struct Case {
    BigRational value;
    const char* improper;
  };
  // The numerator is whole * d + n with the sign of a negative whole part applied to the sum: (-5,
  // 1/2) gives -(5 * 2 + 1) = -11, while (-5, -1/2) gives -(5 * 2 - 1) = -9. Nothing is reduced,
  // hence 20/4 and 1500/1000. Zero becomes 0/1 and a denominator of 0 becomes 1, so the result can
  // be used in further arithmetic.
  const std::vector<Case> cases = {
      {Of(0, 4), "0/1"},        {Of(0, 0), "0/1"},         {BigRational(5), "5/1"},
      {Of(3, 0, 0), "3/1"},     {Of(5, 0, 4), "20/4"},     {Of(2, 1, 3), "7/3"},
      {Of(-5, 1, 2), "-11/2"},  {Of(-5, -1, 2), "-9/2"},   {Of(3, 4), "3/4"},
      {Of(1500, 1000), "1500/1000"},
  };
  for (const Case& c : cases) EXPECT_EQ(Stored(c.value.GetImproperFraction()), c.improper);
}

TEST(BigRationalReduce, GivesTheCanonicalFormOfTheSameValue) {
  struct Case {
    BigRational value;
    const char* pair;
  };
  // Two steps meet in the last rows. Of(5, -3, 2) is first stored as (-5, 3/2), which is -(5 +
  // 3/2) = -6 1/2; Of(-5, -3, 2) keeps both signs and is -(5 - 3/2) = -3 1/2. A zero fraction
  // keeps its denominator if it was given as 0/4, while -9/3 divides out to 0/1.
  const std::vector<Case> cases = {
      {Of(1500, 1000), "(1, 1/2)"},  {Of(0, -6, 4), "(-1, 1/2)"}, {Of(5, 3, 2), "(6, 1/2)"},
      {Of(-3, 2, 4), "(-3, 1/2)"},   {Of(0, 4), "(0, 0/4)"},      {Of(5, 0, 4), "(5, 0/4)"},
      {Of(0, 0), "(0, 0/0)"},        {Of(2, 3), "(0, 2/3)"},      {Of(-9, 3), "(-3, 0/1)"},
      // A negative whole part with a negative or improper fraction: the pair's own value.
      {Of(-5, -1, 2), "(-4, 1/2)"},  {Of(-5, 3, 2), "(-6, 1/2)"}, {Of(5, -3, 2), "(-6, 1/2)"},
      {Of(-5, -3, 2), "(-3, 1/2)"},
  };
  for (const Case& c : cases) {
    const BigRational reduced = BigRational::Reduce(c.value);
    EXPECT_EQ(Pair(reduced), c.pair) << Pair(c.value);
    // The two fractions may be stored differently, 3/2 against 1500/1000 in the first row, so this
    // relies on Fraction::Equals comparing by value.
    EXPECT_TRUE(Fraction::Equals(reduced.GetImproperFraction(), c.value.GetImproperFraction()))
        << "same value as " << Pair(c.value);
  }
  // Such pairs compare, print and negate by the value they denote.
  EXPECT_TRUE(Of(-5, -1, 2) == Of(-4, 1, 2));
  EXPECT_EQ(Of(-5, -1, 2).ToString(), "-4 - 1/2");
  EXPECT_EQ(Pair(-Of(-5, -1, 2)), "(4, 1/2)");
}

TEST(BigRationalArithmetic, OtherOperationsFollowTheirForms) {
  struct Case {
    const char* name;
    BigRational result;
    const char* pair;
  };
  // The forms differ by overload. Negate and Abs reduce, while unary plus returns the pair
  // untouched. Mod takes the sign of the dividend and leaves its result as one fraction: 7 1/2 mod
  // 2 is (0, 3/2), not (1, 1/2). Divide of integers stores quotient and remainder over the
  // divisor, so 6 / 4 is (1, 2/4). Remainder gives that fraction alone: 7 rem 2 is 1/2, not 1.
  // Adding two Fractions cross-multiplies without reducing: 1/2 + 1/2 is (2 + 2)/4.
  const std::vector<Case> cases = {
      {"negate 1/3", BigRational::Negate(Of(1, 3)), "(0, -1/3)"},
      {"negate 5 1/2", -Of(5, 1, 2), "(-5, 1/2)"},
      {"negate 1500/1000", BigRational::Negate(Of(1500, 1000)), "(-1, 1/2)"},
      {"negate zero", -BigRational::Zero(), "(0, 0/1)"},
      {"abs -1/3", BigRational::Abs(Of(-1, 3)), "(0, 1/3)"},
      {"abs -4 2/5", BigRational::Abs(Of(-4, 2, 5)), "(4, 2/5)"},
      {"abs -9/6", BigRational::Abs(Of(-9, 6)), "(1, 1/2)"},
      {"unary plus", +Of(1500, 1000), "(0, 1500/1000)"},
      {"7 1/2 mod 2", BigRational::Mod(Of(7, 1, 2), 2), "(0, 3/2)"},
      {"-7 1/2 mod 2", Of(-7, 1, 2) % BigRational(2), "(0, -3/2)"},
      {"7 1/2 mod -2", BigRational::Mod(Of(7, 1, 2), -2), "(0, 3/2)"},
      {"integers -7 / 2", BigRational::Divide(-7, 2), "(-3, 1/2)"},
      {"integers 7 / -2", BigRational::Divide(BigInteger(7), -2), "(-3, 1/2)"},
      {"integers -7 / -2", BigRational::Divide(-7, BigInteger(-2)), "(3, 1/2)"},
      {"integers 6 / 4, not reduced", BigRational::Divide(6, 4), "(1, 2/4)"},
      {"integers 8 / 4", BigRational::Divide(8, 4), "(2, 0/4)"},
      {"integers 1 / -2", BigRational::Divide(1, -2), "(0, -1/2)"},
      {"integers 7 rem 2", BigRational::Remainder(7, 2), "(0, 1/2)"},
      {"integers -7 rem 2", BigRational::Remainder(-7, 2), "(0, -1/2)"},
      {"integers 7 rem -2", BigRational::Remainder(7, -2), "(0, -1/2)"},
      {"fractions add", BigRational::Add(F(1, 2), F(1, 2)), "(0, 4/4)"},
      {"fractions subtract", BigRational::Subtract(F(1, 2), F(1, 2)), "(0, 0/4)"},
      {"fractions multiply", BigRational::Multiply(F(2, 4), F(3, 6)), "(0, 6/24)"},
      {"fractions divide", BigRational::Divide(F(1, 2), F(1, 4)), "(0, 2/1)"},
      {"lcd 1/4, 1/6", BigRational::LeastCommonDenominator(Of(1, 4), Of(1, 6)), "(12, 0/1)"},
      {"lcd 1 1/2, 1/3", BigRational::LeastCommonDenominator(Of(1, 1, 2), Of(1, 3)), "(6, 0/1)"},
      {"gcd 2/4, 3/6", BigRational::GreatestCommonDivisor(Of(2, 4), Of(3, 6)), "(0, 1/2)"},
      {"gcd 6, 4", BigRational::GreatestCommonDivisor(6, 4), "(2, 0/1)"},
      {"normalize sign", BigRational::NormalizeSign(Of(-5, -1, 2)), "(-5, -1/2)"},
  };
  for (const Case& c : cases) EXPECT_EQ(Pair(c.result), c.pair) << c.name;
}

TEST(BigRationalArithmetic, IncrementAndDecrementAreCanonical) {
  BigRational value = Of(1, 2);
  EXPECT_EQ(Pair(value++), "(0, 1/2)");
  EXPECT_EQ(Pair(value), "(1, 1/2)");
  EXPECT_EQ(Pair(--value), "(0, 1/2)");
  // Crossing zero cannot be done on the whole part alone: lowering it from 0 to -1 beside 1/2
  // would denote -1 1/2, where the result must be -1/2 with its sign on the numerator.
  EXPECT_EQ(Pair(--value), "(0, -1/2)");
  EXPECT_EQ(Pair(value--), "(0, -1/2)");
  EXPECT_EQ(Pair(value), "(-1, 1/2)");
  BigRational unreduced = Of(1500, 1000);
  // 1500/1000 + 1 is 5/2, so the step also splits and reduces an operand that was neither.
  EXPECT_EQ(Pair(++unreduced), "(2, 1/2)");
}

TEST(BigRationalArithmetic, ZeroDivisorsFailWithTheIntegersError) {
  // Each call is wrapped in a lambda so that it throws inside the try block of the loop and not
  // while the table is built. Of(0, 4) is included because a zero divisor must be recognised by
  // value, not by its 0/1 form.
  const std::vector<std::pair<const char*, std::function<void()>>> actions = {
      {"Divide", [] { BigRational::Divide(Of(1, 2), BigRational::Zero()); }},
      {"operator /", [] { (void)(BigRational(-3) / Of(0, 4)); }},
      {"Mod", [] { BigRational::Mod(7, BigRational::Zero()); }},
      {"Divide of integers", [] { BigRational::Divide(7, 0); }},
      {"Remainder of integers", [] { BigRational::Remainder(7, 0); }},
  };
  for (const auto& [name, action] : actions) {
    try {
      action();
      // ADD_FAILURE, unlike FAIL, does not return, so the remaining actions still run.
      ADD_FAILURE() << name << ": no error";
    } catch (const std::overflow_error& error) {
      EXPECT_STREQ(error.what(), "Division by zero.") << name;
    }
  }
}

TEST(BigRationalArithmetic, StaysExactFarBeyondMachineIntegers) {
  BigRational amount = 10;
  const BigRational factor = Of(23, 20);
  // Each pass multiplies by 23/20 and the second loop divides it out again; any rounding along the
  // way would keep the pair from coming back to exactly (10, 0/1).
  for (int i = 0; i < 500; ++i) amount = amount * factor;
  for (int i = 0; i < 500; ++i) amount = amount / factor;
  EXPECT_EQ(Pair(amount), "(10, 0/1)");
  // A double would lose the 1/3 beside 10^200; here it must survive the sum and return alone after
  // the subtraction.
  const BigRational huge = BigRational(PowerOfTen(200)) + Of(1, 3);
  EXPECT_EQ(Pair(huge - BigRational(PowerOfTen(200))), "(0, 1/3)");
}

TEST(BigRationalComparison, UntypedObjects) {
  const BigRational three = 3;
  // An empty any ranks below every number, so the answer is 1 and not an error.
  EXPECT_EQ(three.CompareTo(std::any()), 1);
  EXPECT_GT(three.CompareTo(std::any(BigRational(2))), 0);
  EXPECT_EQ(three.CompareTo(std::any(Of(6, 2))), 0);
  EXPECT_LT(three.CompareTo(BigRational(4)), 0);
  // std::any matches the exact type it holds and converts nothing, so even an equal 3 of another
  // type is rejected.
  for (const std::any& other : {std::any(3), std::any(Fraction(3)), std::any(BigInteger(3))}) {
    try {
      three.CompareTo(other);
      ADD_FAILURE() << "no error";
    } catch (const InvalidArgumentError& error) {
      EXPECT_STREQ(error.what(), "Argument must be of type BigRational");
      EXPECT_EQ(error.ParamName(), "obj");
    }
  }
}

TEST(BigRationalEquality, EqualsComparesTheReducedPairs) {
  // Equality comes in two strengths. The == operator goes by value, while Equals reduces both
  // sides and then compares the parts, and reducing leaves 0/4 as it is. The two therefore
  // disagree for zeros over different denominators but agree on 1500/1000 and 1 1/2.
  const BigRational zeroOverFour = BigRational::Subtract(Of(1, 2), Of(1, 2));
  EXPECT_TRUE(zeroOverFour == BigRational::Zero());
  EXPECT_FALSE(zeroOverFour.Equals(BigRational::Zero()));  // reduced denominators 4 and 1
  EXPECT_TRUE(Of(1500, 1000).Equals(Of(1, 1, 2)));
  EXPECT_TRUE(Of(-3, 2).Equals(Of(-1, 1, 2)));
  EXPECT_FALSE(Of(1, 2).Equals(Of(-1, 2)));
  EXPECT_TRUE(Of(1500, 1000).Equals(std::any(Of(3, 2))));
  EXPECT_FALSE(Of(3, 2).Equals(std::any()));
  // A foreign type makes Equals return false, where CompareTo throws for the same argument.
  EXPECT_FALSE(BigRational(3).Equals(std::any(3)));
  EXPECT_FALSE(BigRational(3).Equals(std::any(Fraction(3))));
}

TEST(BigRationalEquality, GetHashCodeCombinesTheStoredParts) {
  // The first code is multiplied by 33 and the second is then combined with it: 1 * 33 with 2
  // gives 35. In the wrapping case below, 0x40000000 * 33 is 0x840000000, whose low 32 bits are
  // 0x40000000 again.
  EXPECT_EQ(BigRational::CombineHashCodes(1, 2), 35);
  EXPECT_EQ(BigRational::CombineHashCodes(-1, 0), -33);
  // Wraps: 0x40000000 * 33 overflows 32 bits.
  EXPECT_EQ(BigRational::CombineHashCodes(0x40000000, 7), static_cast<int32_t>(0x40000007u));
  // The expected code is built from the parts as stored, so 1500/1000 enters with whole part 0 and
  // not with the 1 of its reduced form.
  for (const BigRational& value : {Of(1500, 1000), Of(-5, 1, 2), BigRational(PowerOfTen(40))}) {
    EXPECT_EQ(value.GetHashCode(),
              BigRational::CombineHashCodes(BigIntegerHash::Of(value.WholePart()),
                                            value.FractionalPart().GetHashCode()))
        << Pair(value);
  }
}

TEST(BigRationalEquality, StdHashAgreesWithEquality) {
  // Unordered containers need equal keys to hash alike, so std::hash has to give one code to every
  // form that == treats as equal, including zeros over 0, 1 and 4.
  const std::hash<BigRational> hash;
  EXPECT_EQ(hash(Of(1500, 1000)), hash(Of(1, 1, 2)));
  EXPECT_EQ(hash(BigRational::Zero()), hash(Of(0, 4)));
  EXPECT_EQ(hash(BigRational::Zero()), hash(Of(0, 0)));
  EXPECT_EQ(hash(BigRational(5)), hash(Of(5, 0, 4)));
  EXPECT_EQ(hash(Of(-5, -1, 2)), hash(Of(-9, 2)));
  // Three forms of 3/2 and two forms of 2 must collapse into two elements, which needs the hash
  // and == to agree.
  std::unordered_set<BigRational> amounts = {Of(1500, 1000), Of(1, 1, 2), Of(3, 2), 2, Of(4, 2)};
  EXPECT_EQ(amounts.size(), 2u);
}

// Every sign and digit differs from the usual one, so a character written without asking the
// format stands out. The digits are listed from 0 to 9, so "s" is 5, "i" is 1 and "z" is 2.
NumberFormatInfo TildeFormat() {
  NumberFormatInfo format;
  format.SetNegativeSign("~");
  format.SetPositiveSign("&");
  format.SetNativeDigits({"o", "i", "z", "e", "h", "s", "b", "t", "x", "g"});
  return format;
}

TEST(BigRationalText, FollowsTheProviderOrTheCurrentCulture) {
  const CultureInfo tilde("x-tilde", TildeFormat());
  EXPECT_EQ(Of(-5, 1, 2).ToString(tilde), "~s ~ i/z");
  EXPECT_EQ(Of(5, 1, 2).ToString(tilde), "s & i/z");
  EXPECT_EQ(BigRational::Zero().ToString(tilde), "o");
  EXPECT_EQ(Of(-3, 4).ToString(TildeFormat()), "~e/h");
  // The format applies to each of the three numbers separately, so D3 pads 5, 1 and 2 to 005, 001
  // and 002 before the digits are replaced.
  EXPECT_EQ(Of(5, 1, 2).ToString("D3", tilde), "oos & ooi/ooz");
  EXPECT_EQ(Of(-5, 1, 2).ToString("D2", CultureInfo::InvariantCulture()), "-05 - 01/02");

  // From here on the current culture is tilde, which ToString() picks up without an argument; an
  // explicit provider still takes precedence, as the last check shows.
  const testing::CultureScope scope(tilde);
  EXPECT_EQ(Of(-5, 1, 2).ToString(), "~s ~ i/z");
  EXPECT_EQ(Of(12, 1).ToString(), "iz");
  EXPECT_EQ(Of(5, 1, 2).ToString(CultureInfo::InvariantCulture()), "5 + 1/2");
}

TEST(BigRationalText, AFormatAloneIsNotApplied) {
  // Without a provider the format string is not even validated, so a nonsense name gives the same
  // text as D3. The culture still counts, as the check under the scope shows.
  EXPECT_EQ(Of(5, 1, 2).ToString("D3"), "5 + 1/2");
  EXPECT_EQ(Of(5, 1, 2).ToString("no such format"), "5 + 1/2");
  const testing::CultureScope scope(CultureInfo("x-tilde", TildeFormat()));
  EXPECT_EQ(Of(5, 1, 2).ToString("D3"), "s & i/z");
}

TEST(BigRationalText, UnknownFormatWithAProviderFails) {
  try {
    // With a provider the format is used, and so "X" is rejected, where the overload without one
    // would accept it.
    Of(5, 1, 2).ToString("X", CultureInfo::InvariantCulture());
    FAIL() << "no error";
  } catch (const InvalidArgumentError& error) {
    EXPECT_STREQ(error.what(), "Format specifier was invalid.");
    EXPECT_EQ(error.ParamName(), "format");
  }
}

}  // namespace
}  // namespace tycoon
