/*
 * Checks Fraction through its stored numerator and denominator, since the type keeps whatever pair
 * it is given and many operations return unreduced results. Helpers turn that pair into text, so
 * the tables can tell 4/4 from 1/1. Zero and negative denominators are legal stored values, and
 * the tests fix how each operation treats them. Comparison and equality go by value, while
 * GetHashCode goes by the stored integers, and std::hash is held to agree with equality.
 */
#include "numerics/Fraction.h"

#include <gtest/gtest.h>

#include <any>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "numerics/BigIntegerHash.h"
#include "numerics/BigRational.h"
#include "numerics/InvalidArgumentError.h"

namespace tycoon {
namespace {

// The stored numerator and denominator, so that a failure shows the exact form.
std::string Stored(const Fraction& f) { return f.Numerator().str() + "/" + f.Denominator().str(); }

// The whole part comes first, then the fraction in its stored form, so -7/2 reads (-3, 1/2).
std::string Pair(const BigRational& value) {
  return "(" + value.WholePart().str() + ", " + Stored(value.FractionalPart()) + ")";
}

Fraction F(long long numerator, long long denominator) {
  return Fraction(BigInteger(numerator), BigInteger(denominator));
}

// Both the type and the text must match; any other exception passes through and fails the test
// that called this.
template <class Action>
void ExpectDivisionByZero(Action action, const char* name) {
  try {
    action();
    ADD_FAILURE() << name << ": no error";
  } catch (const std::overflow_error& error) {
    EXPECT_STREQ(error.what(), "Division by zero.") << name;
  }
}

TEST(FractionConstruction, StoresThePairUnchanged) {
  EXPECT_EQ(Stored(Fraction()), "0/1");
  EXPECT_EQ(Stored(Fraction(5)), "5/1");
  EXPECT_EQ(Stored(Fraction(BigInteger(-5))), "-5/1");
  // Construction neither reduces, nor moves a sign, nor refuses a zero denominator.
  EXPECT_EQ(Stored(F(6, -4)), "6/-4");
  EXPECT_EQ(Stored(F(0, -5)), "0/-5");
  EXPECT_EQ(Stored(F(5, 0)), "5/0");
  const Fraction implicitFromInt = static_cast<uint16_t>(9);
  EXPECT_EQ(Stored(implicitFromInt), "9/1");
}

TEST(FractionConstants, HaveTheirValues) {
  EXPECT_EQ(Stored(Fraction::Zero()), "0/1");
  EXPECT_EQ(Stored(Fraction::One()), "1/1");
  EXPECT_EQ(Stored(Fraction::MinusOne()), "-1/1");
  EXPECT_EQ(Stored(Fraction::OneHalf()), "1/2");
}

TEST(FractionProperties, SignFollowsTheNormalisedNumerator) {
  struct Case {
    Fraction f;
    int sign;
    bool isZero;
    bool isOne;
  };
  // IsOne holds where both integers are equal, so 0/0 counts as zero and as one at once, while
  // 3/-3 is neither. With a zero denominator the sign is that of the numerator.
  const std::vector<Case> cases = {
      {F(1, 2), 1, false, false},  {F(1, -2), -1, false, false}, {F(-1, -2), 1, false, false},
      {F(0, -5), 0, true, false},  {F(5, 0), 1, false, false},   {F(-5, 0), -1, false, false},
      {F(0, 0), 0, true, true},    {F(3, 3), 1, false, true},    {F(-3, -3), 1, false, true},
      {F(3, -3), -1, false, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.f.Sign(), c.sign) << Stored(c.f);
    EXPECT_EQ(c.f.IsZero(), c.isZero) << Stored(c.f);
    EXPECT_EQ(c.f.IsOne(), c.isOne) << Stored(c.f);
  }
}

TEST(FractionNormalisation, NormalizeSignAndSimplify) {
  struct Case {
    Fraction f;
    const char* normalized;
    const char* simplified;
  };
  // NormalizeSign moves a minus from the denominator to the numerator but leaves a zero
  // numerator's pair alone, as 0/-5 shows. Simplify does the same and then divides by the common
  // divisor: 6/-4 becomes -6/4 and then -3/2, and 5/0 becomes 1/0.
  const std::vector<Case> cases = {
      {F(1, 2), "1/2", "1/2"},       {F(1, -2), "-1/2", "-1/2"},   {F(-1, -2), "1/2", "1/2"},
      {F(0, -5), "0/-5", "0/-5"},    {F(6, -4), "-6/4", "-3/2"},   {F(5, 0), "5/0", "1/0"},
      {F(-5, 0), "-5/0", "-1/0"},    {F(0, 0), "0/0", "0/0"},      {F(12, 8), "12/8", "3/2"},
      {F(-12, -8), "12/8", "3/2"},   {F(7, 3), "7/3", "7/3"},      {F(0, 4), "0/4", "0/4"},
      {F(-1, -1), "1/1", "1/1"},     {F(4, 2), "4/2", "2/1"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Stored(Fraction::NormalizeSign(c.f)), c.normalized) << Stored(c.f);
    EXPECT_EQ(Stored(Fraction::Simplify(c.f)), c.simplified) << Stored(c.f);
  }
}

TEST(FractionArithmetic, GivesUnreducedResults) {
  struct Case {
    const char* name;
    Fraction result;
    const char* stored;
  };
  // Written by the DivRem call in the table's last row, while the table is being built, and
  // checked after the loop; it must therefore be declared before the table.
  Fraction remainder;
  // Addition multiplies crosswise and does not reduce: 1/2 + 1/2 is (2 + 2)/4. Division reduces,
  // and a zero divisor gives n/0 instead of an error. The integer form of Remainder puts the rest
  // over the divisor, so 7 rem 2 is 1/2 there but 1/1 for fractions. The least common denominator
  // of 1/4 and 1/6 stays as 24/2, the product over the common divisor.
  const std::vector<Case> cases = {
      {"1/2 + 1/3", Fraction::Add(F(1, 2), F(1, 3)), "5/6"},
      {"1/2 + 1/2", F(1, 2) + F(1, 2), "4/4"},
      {"1/2 - 1/2", Fraction::Subtract(F(1, 2), F(1, 2)), "0/4"},
      {"2/4 * 3/6", Fraction::Multiply(F(2, 4), F(3, 6)), "6/24"},
      {"1/2 / 1/4 is simplified", Fraction::Divide(F(1, 2), F(1, 4)), "2/1"},
      {"1/2 / 0", F(1, 2) / Fraction::Zero(), "1/0"},
      {"-1/2 / 0", Fraction::Divide(F(-1, 2), Fraction::Zero()), "-1/0"},
      {"0 / 0", Fraction::Divide(Fraction::Zero(), Fraction::Zero()), "0/0"},
      {"reciprocal of 0/3", Fraction::Reciprocal(F(0, 3)), "1/0"},
      {"reciprocal of -2/4", Fraction::Reciprocal(F(-2, 4)), "-2/1"},
      {"7 rem 2", Fraction::Remainder(Fraction(7), Fraction(2)), "1/1"},
      {"15/2 rem 2", F(15, 2) % Fraction(2), "3/2"},
      {"-15/2 rem 2", Fraction::Remainder(F(-15, 2), Fraction(2)), "-3/2"},
      {"integers 7 rem 2", Fraction::Remainder(7, 2), "1/2"},
      {"integers -7 rem 2", Fraction::Remainder(BigInteger(-7), 2), "-1/2"},
      {"integers 7 rem -2, sign kept", Fraction::Remainder(7, BigInteger(-2)), "1/-2"},
      {"mediant", Fraction::Mediant(F(1, 2), F(1, 3)), "2/5"},
      {"negate 1/-3", Fraction::Negate(F(1, -3)), "-1/-3"},
      {"unary minus", -F(2, 5), "-2/5"},
      {"unary plus", +F(2, -5), "2/-5"},
      {"abs -1/3", Fraction::Abs(F(-1, 3)), "1/3"},
      {"abs 1/-3 (numerator not negative)", Fraction::Abs(F(1, -3)), "1/-3"},
      {"least common denominator", Fraction::LeastCommonDenominator(F(1, 4), F(1, 6)), "24/2"},
      {"gcd uses lowest terms", Fraction::GreatestCommonDivisor(F(2, 4), F(3, 6)), "1/2"},
      {"gcd 2/3, 4/9", Fraction::GreatestCommonDivisor(F(2, 3), F(4, 9)), "2/9"},
      {"divrem quotient is exact", Fraction::DivRem(Fraction(7), Fraction(2), remainder), "7/2"},
  };
  for (const Case& c : cases) EXPECT_EQ(Stored(c.result), c.stored) << c.name;
  EXPECT_EQ(Stored(remainder), "1/1");
}

TEST(FractionArithmetic, IntegerDivRemTruncates) {
  Fraction remainder;
  // Unlike the overload for fractions, which returns 7/2 exactly, this one returns a truncated
  // integer and leaves the rest as a part of the divisor: 7/2 is 3 + 1/2. For -7 both parts are
  // negative.
  EXPECT_EQ(Fraction::DivRem(7, 2, remainder), 3);
  EXPECT_EQ(Stored(remainder), "1/2");
  EXPECT_EQ(Fraction::DivRem(BigInteger(-7), 2, remainder), -3);
  EXPECT_EQ(Stored(remainder), "-1/2");
}

TEST(FractionArithmetic, IncrementAndDecrementStepByOne) {
  Fraction f = F(1, 2);
  // The postfix forms return the value from before the step, the prefix forms the one after it.
  EXPECT_EQ(Stored(f++), "1/2");
  EXPECT_EQ(Stored(f), "3/2");
  EXPECT_EQ(Stored(--f), "1/2");
  EXPECT_EQ(Stored(++f), "3/2");
  EXPECT_EQ(Stored(f--), "3/2");
}

TEST(FractionArithmetic, ZeroDivisorsFailWithTheIntegersError) {
  // A recognisable pair that no successful call below would leave behind, so the last check can
  // tell whether it was overwritten.
  Fraction remainder = F(9, 9);
  ExpectDivisionByZero([] { Fraction::Remainder(F(1, 2), Fraction::Zero()); }, "Remainder");
  ExpectDivisionByZero([] { Fraction::Remainder(1, 0); }, "Remainder of integers");
  ExpectDivisionByZero([&] { Fraction::DivRem(F(1, 2), Fraction::Zero(), remainder); }, "DivRem");
  ExpectDivisionByZero([&] { Fraction::DivRem(1, 0, remainder); }, "DivRem of integers");
  // With both denominators zero, their least common multiple would itself need a division by zero.
  ExpectDivisionByZero([] { Fraction::GreatestCommonDivisor(F(1, 0), F(1, 0)); }, "LCM of zeros");
  ExpectDivisionByZero([] { Fraction::ReduceToProperFraction(F(5, 0)); }, "n/0 to a pair");
  EXPECT_EQ(Stored(remainder), "9/9");  // a failed DivRem leaves its out argument alone
}

TEST(FractionReduceToProperFraction, GivesWholePartAndProperFraction) {
  struct Case {
    Fraction f;
    const char* pair;
  };
  // A zero numerator returns early in effect: 0/5 and even 0/0 keep their denominator, while 5/0
  // fails in the test above. Otherwise the fraction is reduced, and a minus goes to the whole part
  // unless that is 0: -7/2 gives (-3, 1/2), but -3/4 gives (0, -3/4).
  const std::vector<Case> cases = {
      {F(0, 5), "(0, 0/5)"},    {F(0, 0), "(0, 0/0)"},    {F(6, 3), "(2, 0/1)"},
      {F(3, 4), "(0, 3/4)"},    {F(-3, 4), "(0, -3/4)"},  {F(6, 8), "(0, 3/4)"},
      {F(7, 2), "(3, 1/2)"},    {F(-7, 2), "(-3, 1/2)"},  {F(7, -2), "(-3, 1/2)"},
      {F(2, -2), "(-1, 0/1)"},  {F(3, 3), "(1, 0/1)"},    {F(1500, 1000), "(1, 1/2)"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Pair(Fraction::ReduceToProperFraction(c.f)), c.pair) << Stored(c.f);
  }
}

TEST(FractionComparison, OrdersByValueWhateverTheSigns) {
  struct Case {
    Fraction left;
    Fraction right;
    int order;
  };
  // Plain cross multiplication goes wrong when a denominator is negative: for 1/-2 against 0/1 it
  // would compare 1 with 0 and call the first one greater, although -1/2 is below zero.
  const std::vector<Case> cases = {
      {F(1, 2), F(2, 4), 0},    {F(1, 3), F(1, 2), -1},   {F(3, 2), F(4, 3), 1},
      {F(-1, 2), F(0, 1), -1},  {F(-1, -2), F(1, 2), 0},
      // Negative denominators: compared as the values they stand for.
      {F(1, -2), F(0, 1), -1},  {F(0, -5), F(1, 2), -1},  {F(3, -4), F(1, -2), -1},
      {F(1, -2), F(-1, 2), 0},  {F(2, 1), F(-3, -1), -1},
  };
  for (const Case& c : cases) {
    const int order = Fraction::Compare(c.left, c.right);
    // Reduces the result to -1, 0 or 1, because the table fixes its sign and not its size.
    EXPECT_EQ((order > 0) - (order < 0), c.order) << Stored(c.left) << " vs " << Stored(c.right);
    EXPECT_EQ(c.left == c.right, c.order == 0);
    EXPECT_EQ(c.left < c.right, c.order < 0);
    EXPECT_EQ(c.left >= c.right, c.order >= 0);
    EXPECT_EQ(c.left.CompareTo(c.right), order);
  }
}

TEST(FractionComparison, UntypedObjects) {
  const Fraction half = F(1, 2);
  // An empty object sorts before any fraction, so the comparison gives 1 instead of failing.
  EXPECT_EQ(half.CompareTo(std::any()), 1);
  EXPECT_LT(half.CompareTo(std::any(F(3, 4))), 0);
  // Numbers equal to a possible fraction are refused too: the held type must be Fraction itself,
  // with no conversion. Equals, below, answers false for a foreign type instead of throwing.
  for (const std::any& other : {std::any(1), std::any(BigRational(1)), std::any(std::string("1"))}) {
    try {
      half.CompareTo(other);
      ADD_FAILURE() << "no error";
    } catch (const InvalidArgumentError& error) {
      EXPECT_STREQ(error.what(), "Argument must be of type Fraction");
      EXPECT_EQ(error.ParamName(), "obj");
    }
  }
  EXPECT_FALSE(half.Equals(std::any()));
  EXPECT_FALSE(half.Equals(std::any(BigRational(1, 2))));
  EXPECT_TRUE(half.Equals(std::any(F(2, 4))));
}

TEST(FractionEquality, ComparesValuesAndHashesTheStoredIntegers) {
  EXPECT_TRUE(Fraction::Equals(F(1, 2), F(2, 4)));
  EXPECT_TRUE(F(1, -2).Equals(F(-1, 2)));
  EXPECT_FALSE(Fraction::Equals(F(1, 2), F(1, 3)));
  EXPECT_FALSE(Fraction::Equals(F(1, 2), F(2, 2)));

  // (hash of numerator) * 33 ^ (hash of denominator), wrapping in 32 bits.
  for (const Fraction& f : {F(1, 2), F(-7, 3), F(123456789, -987654321), F(0, 0)}) {
    // Computed in unsigned 32-bit arithmetic, where overflow wraps by definition; signed overflow
    // would be undefined. The multiplication binds tighter than the exclusive or.
    const auto expected = static_cast<int32_t>(
        static_cast<uint32_t>(BigIntegerHash::Of(f.Numerator())) * 33u ^
        static_cast<uint32_t>(BigIntegerHash::Of(f.Denominator())));
    EXPECT_EQ(f.GetHashCode(), expected) << Stored(f);
    EXPECT_EQ(Fraction::GetHashCode(f), expected);
  }
  // Equal by value, yet hashed differently, because GetHashCode sees 1 and 2 against 2 and 4. It
  // therefore cannot stand in for std::hash in a container that compares with ==.
  EXPECT_NE(F(1, 2).GetHashCode(), F(2, 4).GetHashCode());

  // std::hash agrees with ==, so equal values meet in hashed containers.
  const std::hash<Fraction> hash;
  // The pairs differ by a common factor, by signs on both integers, by the place of the minus, and
  // by the denominator of zero.
  EXPECT_EQ(hash(F(1, 2)), hash(F(2, 4)));
  EXPECT_EQ(hash(F(1, 2)), hash(F(-1, -2)));
  EXPECT_EQ(hash(F(-1, 2)), hash(F(3, -6)));
  EXPECT_EQ(hash(F(0, 1)), hash(F(0, -7)));
}

}  // namespace
}  // namespace tycoon
