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

TEST(BigRationalWholeAmountsTest, AmountsWithAFractionStillCompareByValue) {
  const BigRational halfMore(BigInteger(5), Fraction(BigInteger(1), BigInteger(2)));
  EXPECT_LT(BigRational(5), halfMore);
  EXPECT_GT(BigRational(6), halfMore);
  EXPECT_EQ(BigRational(11) / BigRational(2), halfMore);
  EXPECT_EQ((halfMore + BigRational(1)).ToString(), "6 + 1/2");
}

}  // namespace
}  // namespace tycoon
