/*
 * Exercises powers, roots and logarithms of Fraction and BigRational. Exact results are compared
 * term by term, which also pins whether a result is reduced. Irrational roots are converted to GMP
 * rationals and bracketed by ExpectRootBound, so no floating-point rounding can hide an error in
 * the last required digit. Logarithms are compared as doubles, including for operands far beyond
 * the range of a double.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "numerics/BigRational.h"
#include "numerics/Fraction.h"
#include "numerics/GeneralError.h"
#include "numerics/InvalidArgumentError.h"
#include "support/GmpOracle.h"

namespace tycoon {
namespace {

using testing::ToGmp;

BigInteger TenTo(unsigned exponent) { return boost::multiprecision::pow(BigInteger(10), exponent); }

Fraction F(int64_t n, int64_t d) { return Fraction(BigInteger(n), BigInteger(d)); }

// Compares the terms, not the value, so 36/16 and 9/4 count as different.
void ExpectPair(const Fraction& f, const BigInteger& n, const BigInteger& d) {
  EXPECT_EQ(f.Numerator(), n) << f.ToString();
  EXPECT_EQ(f.Denominator(), d) << f.ToString();
}

mpq_class ToGmp(const Fraction& f) {
  mpq_class q(ToGmp(f.Numerator()), ToGmp(f.Denominator()));
  // GMP expects lowest terms and a positive denominator in rational arithmetic and comparisons.
  // The denominator must not be zero, or this step divides by zero.
  q.canonicalize();
  return q;
}

// r^k <= v < (r + 10^-p)^k: r is a lower bound within the tolerance.
void ExpectRootBound(const Fraction& r, const mpq_class& v, unsigned k, unsigned p) {
  const mpq_class root = ToGmp(r);
  mpq_class power;
  // Raising the two terms separately keeps the result canonical, since powers of coprime numbers
  // are coprime too. That is why no further canonicalize is needed before the comparison.
  mpz_pow_ui(power.get_num_mpz_t(), root.get_num_mpz_t(), k);
  mpz_pow_ui(power.get_den_mpz_t(), root.get_den_mpz_t(), k);
  EXPECT_LE(power, v) << r.ToString();
  mpz_class ten;
  mpz_ui_pow_ui(ten.get_mpz_t(), 10, p);
  // The upper end is exclusive. With p = 0 and v = 2, a square root of 1 passes because 1 <= 2 <
  // 4, while 0 fails because (0 + 1)^2 is not above 2.
  const mpq_class above = root + mpq_class(1, ten);
  mpq_class abovePower;
  mpz_pow_ui(abovePower.get_num_mpz_t(), above.get_num_mpz_t(), k);
  mpz_pow_ui(abovePower.get_den_mpz_t(), above.get_den_mpz_t(), k);
  EXPECT_GT(abovePower, v) << r.ToString();
}

TEST(FractionPow, IntegerExponents) {
  struct Case {
    Fraction base;
    int exponent;
    Fraction expected;
  };
  // A negative exponent swaps the terms, and the sign ends up in the numerator: (-2/3)^-3 is
  // -27/8. Zero to the power 0 is 1. A base equal to one gives 1/1 even when written 3/3, whereas
  // 6/4 squared stays 36/16.
  const std::vector<Case> cases = {
      {F(2, 3), -2, F(9, 4)},   {F(0, 1), 0, F(1, 1)},    {F(0, 1), 5, F(0, 1)},
      {F(1, 1), -7, F(1, 1)},   {F(3, 3), 4, F(1, 1)},    {F(2, 3), 3, F(8, 27)},
      {F(6, 4), 2, F(36, 16)},  // not reduced
      {F(-2, 3), 3, F(-8, 27)}, {F(-2, 3), 2, F(4, 9)},   {F(-2, 3), -3, F(-27, 8)},
      {F(7, 1), 0, F(1, 1)},
  };
  for (const auto& c : cases) {
    const Fraction result = Fraction::Pow(c.base, c.exponent);
    ExpectPair(result, c.expected.Numerator(), c.expected.Denominator());
  }
  // Exponent 1 hands back the base as it is.
  ExpectPair(Fraction::Pow(F(10, 14), 1), 10, 14);
  // The BigInteger overload, with a result that does not fit in 64 bits.
  ExpectPair(Fraction::Pow(F(2, 1), BigInteger(100)), BigInteger(1) << 100, 1);
}

TEST(FractionPow, ZeroToANegativePowerFails) {
  // Zero has to be recognised by its numerator, whatever the size or sign of the denominator.
  for (const Fraction& zero : {F(0, 1), F(0, 7), F(0, -3)}) {
    try {
      Fraction::Pow(zero, -1);
      ADD_FAILURE() << "no failure";
    } catch (const InvalidArgumentError& error) {
      EXPECT_STREQ(error.what(), "Cannot raise zero to a negative power");
      EXPECT_EQ(error.ParamName(), "base");
    }
  }
  EXPECT_THROW(BigRational::Pow(BigRational::Zero(), -2), InvalidArgumentError);
}

TEST(FractionPow, FractionalExponents) {
  // Exact roots stay exact.
  ExpectPair(Fraction::Pow(F(4, 9), F(1, 2)), 2, 3);
  // The cube root of 8/27 is 2/3, and its square is 4/9.
  ExpectPair(Fraction::Pow(F(8, 27), F(2, 3)), 4, 9);
  ExpectPair(Fraction::Pow(F(4, 1), F(-1, 2)), 1, 2);
  // An integral exponent gives the exact power.
  ExpectPair(Fraction::Pow(F(2, 3), F(3, 1)), 8, 27);
  // A negative exponent denominator counts as a negative exponent.
  EXPECT_EQ(Fraction::Pow(F(4, 1), F(1, -2)), F(1, 2));
  // Two negative signs cancel, so the base is 1/4 and not a negative value that would be refused.
  EXPECT_EQ(Fraction::Pow(F(-1, -4), F(1, 2)), F(1, 2));
  // 2^(1/2) through roots of precision 30.
  const Fraction root2 = Fraction::Pow(F(2, 1), F(1, 2));
  // A double resolves only about 16 digits, so this is a coarse check; the exact bound on the next
  // line covers all 30 places.
  EXPECT_NEAR(static_cast<double>(root2), std::sqrt(2.0), 1e-15);
  ExpectRootBound(root2, mpq_class(2), 2, 30);
  // A huge base that the mediant search would never finish: 10^100 to the power 1/2 is 10^50.
  ExpectPair(Fraction::Pow(Fraction(TenTo(100)), F(1, 2)), TenTo(50), 1);
  EXPECT_THROW(Fraction::Pow(F(2, 1), F(1, 0)), GeneralError);
}

TEST(FractionNthRoot, ExactRoots) {
  struct Case {
    Fraction value;
    int root;
    Fraction expected;
  };
  // Expected values are simplified before the comparison because some are written unreduced: in
  // the last case 10^24 / 2^12 becomes 2^12 * 5^24 over 1.
  const std::vector<Case> cases = {
      {F(4, 1), 2, F(2, 1)},          {F(100, 1), 2, F(10, 1)},
      {F(1, 4), 2, F(1, 2)},          {F(27, 8), 3, F(3, 2)},
      {F(8, 32), 2, F(1, 2)},  // lowest terms first
      {F(-9, -4), 2, F(3, 2)},
      {Fraction(TenTo(100)), 2, Fraction(TenTo(50))},
      {Fraction(BigInteger(1), TenTo(80)), 2, Fraction(BigInteger(1), TenTo(40))},
      {Fraction(TenTo(600) * 9, BigInteger(49)), 2, Fraction(TenTo(300) * 3, BigInteger(7))},
      {Fraction(TenTo(120), BigInteger(1) << 60), 5, Fraction(TenTo(24), BigInteger(1) << 12)},
  };
  for (const auto& c : cases) {
    // An exact root must be found whatever the tolerance, even at precision 0, where any lower
    // bound less than 1 away would do.
    for (int precision : {0, 5, 30}) {
      // In lowest terms.
      const Fraction expected = Fraction::Simplify(c.expected);
      ExpectPair(Fraction::NthRoot(c.value, c.root, precision), expected.Numerator(),
                 expected.Denominator());
    }
  }
}

TEST(FractionNthRoot, ValuesReturnedAsTheyAre) {
  // A value of one, a value of zero and root 1 keep their terms unreduced, unlike the exact roots
  // above, where 8/32 gives 1/2.
  ExpectPair(Fraction::NthRoot(F(3, 3), 2, 30), 3, 3);
  ExpectPair(Fraction::NthRoot(F(0, 5), 3, 30), 0, 5);
  ExpectPair(Fraction::NthRoot(F(6, 4), 1, 30), 6, 4);
}

// Values whose roots the mediant search reaches only after about root(v) steps, or that lie close
// to fractions with small denominators: each must come back at once, within the tolerance.
TEST(FractionNthRoot, LowerBoundsWithinTheTolerance) {
  struct Case {
    Fraction value;
    unsigned root;
    unsigned precision;
  };
  // 10^100 + 1 has a root only about 5 * 10^-51 above 10^50, so 10^50 itself is a valid answer at
  // precision 30. The root of 5 / (10^250 + 3) is far smaller than the tolerance.
  const std::vector<Case> cases = {
      {F(2, 1), 2, 30},
      {F(1, 2), 2, 30},
      {F(2, 1), 3, 50},
      {Fraction(TenTo(100) + 1), 2, 30},
      {Fraction(TenTo(300) * 2 + 12345), 2, 30},
      {Fraction(TenTo(299) * 7 + 3, TenTo(150) + 11), 2, 30},
      {Fraction(BigInteger(5), TenTo(250) + 3), 2, 30},
      {Fraction(TenTo(500) + 1, BigInteger(3)), 7, 40},
      {Fraction(BigInteger(1000001), BigInteger(1000000)), 2, 60},
      {F(99, 100), 12, 30},
      {F(2, 1), 2, 0},
  };
  for (const auto& c : cases) {
    // The table holds the precision unsigned because ExpectRootBound raises 10 to it; negative
    // precisions therefore have a test of their own.
    const Fraction root = Fraction::NthRoot(c.value, c.root, static_cast<int32_t>(c.precision));
    ExpectRootBound(root, ToGmp(c.value), c.root, c.precision);
  }
}

TEST(FractionNthRoot, NegativePrecisionRoundsDownToPowersOfTen) {
  // Tolerance 10^2: 1234567^(1/2) = 1111.11 gives 1100.
  ExpectPair(Fraction::NthRoot(F(1234567, 1), 2, -2), 1100, 1);
}

TEST(FractionNthRoot, Failures) {
  struct Case {
    Fraction value;
    int root;
    const char* message;
  };
  // The sign is judged over both terms, so 1/-2 is refused like -1/2. The root is checked as well,
  // with a message of its own.
  const std::vector<Case> cases = {
      {F(-1, 2), 2, "Value must be a positive integer"},
      {F(1, -2), 2, "Value must be a positive integer"},
      {F(2, 1), 0, "Root must be greater than or equal to 1"},
      {F(2, 1), -2, "Root must be greater than or equal to 1"},
  };
  for (const auto& c : cases) {
    try {
      Fraction::NthRoot(c.value, c.root, 30);
      ADD_FAILURE() << "no failure for " << c.value.ToString();
    } catch (const GeneralError& error) {
      EXPECT_STREQ(error.what(), c.message);
    }
  }
  EXPECT_THROW(Fraction::Sqrt(F(-4, 1), 30), GeneralError);
  EXPECT_THROW(BigRational::Sqrt(BigRational(-4)), GeneralError);
  // Odd roots of negative values are refused too, although a real cube root exists.
  EXPECT_THROW(BigRational::NthRoot(BigRational(BigInteger(-1), BigInteger(2)), 3, 10), GeneralError);
}

TEST(FractionLog, NaturalLogarithms) {
  EXPECT_DOUBLE_EQ(Fraction::Log(F(1, 1)), 0.0);
  EXPECT_DOUBLE_EQ(Fraction::Log(F(1, 2)), -std::log(2.0));
  // 10^400 is beyond the largest double, about 1.8 * 10^308, so converting the value first would
  // give infinity. In the next case both terms overflow although their quotient is just 30.
  EXPECT_NEAR(Fraction::Log(Fraction(TenTo(400))), 400 * std::log(10.0), 1e-9);
  EXPECT_NEAR(Fraction::Log(Fraction(TenTo(400) * 3, TenTo(399))), std::log(30.0), 1e-9);
  // Zero and negative values follow std::log, giving minus infinity and NaN rather than an
  // exception.
  EXPECT_EQ(Fraction::Log(F(0, 1)), -std::numeric_limits<double>::infinity());
  EXPECT_TRUE(std::isnan(Fraction::Log(F(-1, 2))));
  EXPECT_DOUBLE_EQ(BigRational::Log(BigRational::One()), 0.0);
  EXPECT_DOUBLE_EQ(BigRational::Log(BigRational(BigInteger(2), BigInteger(1), BigInteger(2))),
                   std::log(2.5));
  EXPECT_TRUE(std::isnan(BigRational::Log(BigRational(BigInteger(-2), BigInteger(1), BigInteger(2)))));
}

TEST(BigRationalPowers, PowRootAndSqrt) {
  const BigRational power = BigRational::Pow(BigRational(2), 10);
  // Pow leaves the result entirely in the fractional part, as 0 + 1024/1; only Reduce carries it
  // into the whole part.
  EXPECT_EQ(power.WholePart(), 0);
  ExpectPair(power.FractionalPart(), 1024, 1);
  const BigRational reduced = BigRational::Reduce(power);
  EXPECT_EQ(reduced.WholePart(), 1024);
  ExpectPair(reduced.FractionalPart(), 0, 1);

  // (2, 1/4) = 9/4: the root 3/2 comes back canonical.
  const BigRational root = BigRational::Sqrt(BigRational(BigInteger(2), BigInteger(1), BigInteger(4)));
  EXPECT_EQ(root.WholePart(), 1);
  ExpectPair(root.FractionalPart(), 1, 2);

  // -3 with 3/8 is -27/8, so the product with -1 is 27/8 and its cube root 3/2 comes back as 1 +
  // 1/2.
  const BigRational cube = BigRational::NthRoot(BigRational(BigInteger(-3), BigInteger(3), BigInteger(8)) * -1, 3, 10);
  EXPECT_EQ(cube.WholePart(), 1);
  ExpectPair(cube.FractionalPart(), 1, 2);

  const BigRational sqrt2 = BigRational::Sqrt(BigRational(2));
  EXPECT_EQ(sqrt2.WholePart(), 1);
  // No precision was passed to Sqrt, yet the result must still lie within 10^-30.
  ExpectRootBound(BigRational::Reduce(sqrt2), mpq_class(2), 2, 30);
}

}  // namespace
}  // namespace tycoon
