#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "numerics/BigRational.h"

namespace tycoon {
namespace {

// Whole amounts take a short road through the three operations and the comparison; it must end
// in the canonical parts (n, 0/1) and agree with the general road, which (w, 0/2) takes.
BigRational General(const BigRational& whole) {
  return BigRational(whole.WholePart(), Fraction(BigInteger(0), BigInteger(2)));
}

void ExpectCanonical(const BigRational& fast, const BigInteger& expected,
                     const BigRational& general, const char* what) {
  EXPECT_EQ(fast.WholePart(), expected) << what;
  EXPECT_EQ(fast.FractionalPart().Numerator(), 0) << what;
  EXPECT_EQ(fast.FractionalPart().Denominator(), 1) << what;
  EXPECT_EQ(fast.GetHashCode(), BigRational(expected).GetHashCode()) << what;
  EXPECT_EQ(fast, general) << what;
  EXPECT_EQ(fast.ToString(), general.ToString()) << what;
}

TEST(BigRationalWholeAmountsTest, ShortRoadGivesTheGeneralRoadsParts) {
  const BigInteger big("123456789012345678901234567890123");
  const std::vector<std::pair<BigRational, BigRational>> pairs = {
      {BigRational(0), BigRational(0)},  {BigRational(7), BigRational(5)},
      {BigRational(5), BigRational(7)},  {BigRational(-7), BigRational(5)},
      {BigRational(-3), BigRational(-9)}, {BigRational(big), BigRational(3)},
      {BigRational(big), BigRational(big)}, {BigRational(-1), BigRational(1)}};
  for (const auto& [a, b] : pairs) {
    const BigInteger x = a.WholePart();
    const BigInteger y = b.WholePart();
    ExpectCanonical(a + b, x + y, General(a) + b, "sum");
    ExpectCanonical(a - b, x - y, General(a) - b, "difference");
    ExpectCanonical(a * b, x * y, General(a) * b, "product");
    EXPECT_EQ(BigRational::Compare(a, b), BigRational::Compare(General(a), b));
    EXPECT_EQ(BigRational::Compare(b, a), BigRational::Compare(b, General(a)));
  }
}

TEST(BigRationalWholeAmountsTest, WholePartsOrderAmountsWithProperFractions) {
  auto r = [](long long whole, long long n, long long d) {
    return BigRational(BigInteger(whole), Fraction(BigInteger(n), BigInteger(d)));
  };
  struct Case {
    BigRational left, right;
    int expected;
  };
  const Case cases[] = {
      {r(5, 9, 10), r(6, 0, 1), -1},    // 5.9 < 6
      {r(6, 1, 10), r(5, 9, 10), 1},    // 6.1 > 5.9
      {r(-5, 1, 2), r(-5, 0, 1), -1},   // -5.5 < -5
      {r(-6, 0, 1), r(-5, 1, 2), -1},   // -6 < -5.5
      {r(-1, 1, 2), r(0, 1, 2), -1},    // -1.5 < 0.5
      {r(0, -3, 4), r(0, 1, 4), -1},    // -0.75 < 0.25: a sign below 1 sits on the numerator
      {r(0, -3, 4), r(-1, 0, 1), 1},    // -0.75 > -1
      {r(2, 3, 2), r(3, 1, 4), 1},      // 3.5 > 3.25: an improper fraction takes the long road
      {r(2, 2, 4), r(2, 1, 2), 0},      // 2.5 = 2.5, unreduced
      {r(7, 0, 5), r(7, 0, 1), 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(BigRational::Compare(c.left, c.right), c.expected)
        << c.left.ToString() << " vs " << c.right.ToString();
    EXPECT_EQ(BigRational::Compare(c.right, c.left), -c.expected);
  }
}

// Amounts of at least 0 with proper fractions add and multiply by whole parts and fractions
// apart; the parts must be those of the general road, which an improper form of the same value
// (0, (w d + n)/d) takes when w is at least 1.
TEST(BigRationalWholeAmountsTest, ProperFractionsAddAndMultiplyToTheGeneralRoadsParts) {
  auto r = [](const char* whole, long long n, long long d) {
    return BigRational(BigInteger(whole), Fraction(BigInteger(n), BigInteger(d)));
  };
  auto improper = [](const BigRational& v) {
    const Fraction& f = v.FractionalPart();
    return BigRational(v.WholePart() * f.Denominator() + f.Numerator(), f.Denominator());
  };
  auto same = [](const BigRational& fast, const BigRational& general, const std::string& what) {
    EXPECT_EQ(fast.WholePart(), general.WholePart()) << what;
    EXPECT_EQ(fast.FractionalPart().Numerator(), general.FractionalPart().Numerator()) << what;
    EXPECT_EQ(fast.FractionalPart().Denominator(), general.FractionalPart().Denominator())
        << what;
  };
  const std::vector<std::pair<BigRational, BigRational>> pairs = {
      {r("5", 1, 2), r("7", 1, 3)},          // 5/6
      {r("5", 3, 4), r("2", 1, 2)},          // the fractions carry a whole
      {r("12", 3, 100), r("4500", 3, 100)},  // a payment times a fractional multiplier
      {r("1", 1, 4), r("3", 1, 4)},          // 1/2 after reduction
      {r("1", 2, 3), r("0", 5, 7)},
      {r("123456789012345678901234567890", 7, 20), r("99", 13, 25)},
      {r("8", 0, 1), r("3", 2, 5)},          // a whole amount and a fraction
      // Denominators at the edge of the machine-word road (below 2^31) and just past it.
      {r("987654321987654321", 2147483646, 2147483647), r("5", 2147483645, 2147483647)},
      {r("3", 2147483647, 2147483648LL), r("7", 1, 3)},
      {r("2", 1, 2147483648LL), r("1", 2147483647, 2147483648LL)},
      {r("1", 65535, 65536), r("40000", 65521, 65537)},
      {r("0", 1, 2), r("0", 1, 3)},          // both below 1
  };
  for (const auto& [a, b] : pairs) {
    const std::string what = a.ToString() + " and " + b.ToString();
    same(a + b, improper(a) + b, "sum of " + what);
    BigRational inPlace = a;
    same(inPlace += b, improper(a) + b, "sum in place of " + what);
    same(a * b, improper(a) * b, "product of " + what);
    EXPECT_EQ(a + b - b, a) << what;
  }
  // Fractions that vanish: 1/2 + 1/2, 1/4 x 4, 3/100 x 100 and a zero.
  same(r("1", 1, 2) + r("2", 1, 2), improper(r("1", 1, 2)) + r("2", 1, 2), "1/2 + 1/2");
  same(r("4", 0, 1) * r("0", 1, 4), improper(r("4", 0, 1)) * r("0", 1, 4), "4 x 1/4");
  same(r("100", 0, 1) * r("4500", 3, 100), improper(r("100", 0, 1)) * r("4500", 3, 100),
       "100 x 4500 3/100");
  same(r("0", 0, 1) * r("4500", 3, 100), BigRational(BigInteger(0), Fraction(BigInteger(0),
       BigInteger(1))) * improper(r("4500", 3, 100)), "0 x 4500 3/100");
  // In place, a vanishing fraction and a value added to itself.
  BigRational halves = r("1", 1, 2);
  same(halves += r("2", 1, 2), r("4", 0, 1), "1/2 += 1/2");
  BigRational zeros = r("0", 0, 7);
  same(zeros += r("0", 0, 3), r("0", 0, 1), "0/7 += 0/3");
  BigRational twice = r("123456789012345678901234567890", 2, 3);
  same(twice += twice, r("246913578024691357802469135781", 1, 3), "itself");
  BigRational negative = r("-5", 1, 2);
  same(negative += r("2", 3, 4), r("-2", 3, 4), "-5 1/2 += 2 3/4");
  // Zeros: the general road takes 0/7 as 0/1, so the sum is 0/1 and the product 0/3.
  same(r("0", 0, 7) * r("0", 1, 3), r("0", 0, 3), "0/7 x 1/3");
  same(r("0", 0, 7) + r("0", 0, 3), r("0", 0, 1), "0/7 + 0/3");
  same(r("2", 2147483646, 2147483647) + r("0", 1, 2147483647), r("3", 0, 1), "a carry to 3");
  same(r("6", 0, 1) * r("0", 2, 3), r("4", 0, 1), "a whole product below the factors");
}

TEST(BigRationalWholeAmountsTest, AmountsWithAFractionStillCompareByValue) {
  const BigRational halfMore(BigInteger(5), Fraction(BigInteger(1), BigInteger(2)));
  EXPECT_LT(BigRational(5), halfMore);
  EXPECT_GT(BigRational(6), halfMore);
  EXPECT_EQ(BigRational(11) / BigRational(2), halfMore);
  EXPECT_EQ((halfMore + BigRational(1)).ToString(), "6 + 1/2");
}

}  // namespace
}  // namespace tycoon
