/*
 * Checks the integer power, square root and n-th root on BigInteger. Small tables fix the edge
 * cases and the errors, and larger inputs are compared with GMP, which serves as an independent
 * source of expected values. FromGmp carries the inputs and GMP's answers over to BigInteger, so
 * both sides start from the same number. Perfect powers and their direct neighbours get special
 * attention, because a root is most easily off by one there.
 */
#include "numerics/ExtensionMethods.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "numerics/GeneralError.h"
#include "numerics/OverflowError.h"
#include "support/GmpOracle.h"

namespace tycoon {
namespace {

using testing::FromGmp;
using testing::RandomDigits;
using testing::ToGmp;

BigInteger Big(const std::string& digits) { return *WholeNumberText::Parse(digits); }
BigInteger TenTo(unsigned exponent) { return boost::multiprecision::pow(BigInteger(10), exponent); }
BigInteger TwoTo(unsigned exponent) { return BigInteger(1) << exponent; }

TEST(ExtensionMethodsPow, SmallCases) {
  struct Case {
    int base;
    int exponent;
    int expected;
  };
  const std::vector<Case> cases = {
      {3, 4, 81}, {7, 0, 1}, {0, 0, 1}, {0, 3, 0}, {1, 1000, 1}, {2, 1, 2}, {2, 10, 1024},
      // Odd powers of a negative base keep the sign; the exponent's magnitude is used.
      {-2, 3, -8}, {-2, 4, 16}, {2, -3, 8}};
  for (const auto& c : cases) {
    EXPECT_EQ(ExtensionMethods::Pow(c.base, c.exponent), c.expected) << c.base << "^" << c.exponent;
  }
}

TEST(ExtensionMethodsPow, MatchesGmpOnLargeBases) {
  RandomDigits random(11);
  for (int i = 0; i < 200; ++i) {
    const mpz_class base = random.Positive(random.Digits(120));
    const auto exponent = static_cast<unsigned long>(random.Below(40));
    mpz_class expected;
    mpz_pow_ui(expected.get_mpz_t(), base.get_mpz_t(), exponent);
    // ASSERT stops at the first mismatch, so one defect does not print hundreds of huge numbers.
    ASSERT_EQ(ExtensionMethods::Pow(FromGmp(base), BigInteger(exponent)), FromGmp(expected))
        << base.get_str() << "^" << exponent;
  }
}

TEST(ExtensionMethodsSquareRoot, EdgeCases) {
  struct Case {
    BigInteger input;
    BigInteger expected;
  };
  // The neighbours of a square catch results that are off by one. 2^54 - 1 does not fit a double
  // exactly and rounds up to 2^54, whose root is 2^27, one more than the correct integer root.
  const std::vector<Case> cases = {
      {0, 0},
      {1, 1},
      {3, 1},
      {4, 2},
      {TenTo(20), TenTo(10)},
      {TenTo(20) + 1, TenTo(10)},
      {TenTo(20) - 1, TenTo(10) - 1},
      {TwoTo(54) - 1, TwoTo(27) - 1},
      // Either side of the first range limit.
      // 380576875^2 = 144838757784765625, just below the first range limit.
      {Big("144838757784765624"), Big("380576874")},
      {Big("144838757784765625"), Big("380576875")},
      {Big("144838757784765629"), Big("380576875")},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ExtensionMethods::SquareRoot(c.input), c.expected) << c.input.str();
  }
}

TEST(ExtensionMethodsSquareRoot, NegativeInputOverflows) {
  try {
    ExtensionMethods::SquareRoot(-1);
    ADD_FAILURE() << "no failure";
  } catch (const OverflowError& error) {
    EXPECT_STREQ(error.what(), "Value was either too large or too small for a UInt64.");
  }
  // A negative input of any size must fail the same way, even one far outside 64 bits.
  EXPECT_THROW(ExtensionMethods::SquareRoot(-TenTo(300)), OverflowError);
}

// Every size range, with exact squares and their neighbours, against GMP's square root.
TEST(ExtensionMethodsSquareRoot, MatchesGmpAcrossSizeRanges) {
  RandomDigits random(5);
  int checked = 0;
  // An ASSERT inside the lambda returns from the lambda alone: after a mismatch the loops carry
  // on, but that input is not counted.
  auto check = [&](const mpz_class& input) {
    if (input < 0) return;
    const mpz_class expected = sqrt(input);
    ASSERT_EQ(ExtensionMethods::SquareRoot(FromGmp(input)), FromGmp(expected)) << input.get_str();
    ++checked;
  };
  // Covers each length below 300 digits, then each seventh one to keep the running time down.
  for (int digits = 1; digits <= 1300; digits += (digits < 300 ? 1 : 7)) {
    for (int i = 0; i < 3; ++i) {
      const mpz_class value = random.Positive(digits);
      check(value);
      const mpz_class root = sqrt(value);
      const mpz_class square = root * root;
      check(square);
      check(square - 1);
      check(square + 1);
      // The largest number that still has this root is (root + 1)^2 - 1; for root 3 that is 15.
      const mpz_class next = (root + 1) * (root + 1);
      check(next - 1);
    }
  }
  for (unsigned bits = 1; bits <= 4200; bits += (bits < 1000 ? 1 : 13)) {
    mpz_class power;
    mpz_ui_pow_ui(power.get_mpz_t(), 2, bits);
    check(power);
    check(power - 1);
    check(power + 1);
  }
  // Guards against loops that silently check too little. The first visits 442 lengths with 3
  // values and 5 checks each, 6630 in total, and the second 1246 bit sizes with 3 checks each,
  // 3738 in total: 10368 if no input is skipped.
  EXPECT_GT(checked, 10000);
}

TEST(ExtensionMethodsNthRoot, EdgeCases) {
  struct Case {
    BigInteger source;
    int root;
    BigInteger expected;
    BigInteger remainder;
  };
  // The remainder is the source minus the root raised to its power: 26 has cube root 2, and 26 - 8
  // leaves 18. The last row expands 10^60 - 1 - (10^20 - 1)^3.
  const std::vector<Case> cases = {
      {30, 3, 3, 3},   {27, 3, 3, 0},   {26, 3, 2, 18},       {1, 5, 1, 0},
      {0, 5, 0, 0},    {12345, 1, 12345, 0}, {2, 2, 1, 1},  {1000, 2, 31, 39},
      {7, 1000000, 1, 6}, {TenTo(60), 3, TenTo(20), 0}, {TenTo(60) - 1, 3, TenTo(20) - 1,
                                                         TenTo(60) - 1 - TenTo(60) + 3 * TenTo(40) - 3 * TenTo(20) + 1},
  };
  for (const auto& c : cases) {
    // Starts at a value that no row expects, so a call that never writes the remainder is noticed.
    BigInteger remainder = -99;
    EXPECT_EQ(ExtensionMethods::NthRoot(c.source, c.root, remainder), c.expected)
        << c.source.str() << " root " << c.root;
    EXPECT_EQ(remainder, c.remainder) << c.source.str() << " root " << c.root;
    EXPECT_EQ(ExtensionMethods::NthRoot(c.source, c.root), c.expected);
  }
}

TEST(ExtensionMethodsNthRoot, Failures) {
  struct Case {
    BigInteger source;
    int root;
    const char* message;
  };
  // Even an odd root of a negative number is refused: -8 with root 3 fails, although -2 cubed is
  // -8.
  const std::vector<Case> cases = {
      {8, 0, "Root must be greater than or equal to 1"},
      {8, -3, "Root must be greater than or equal to 1"},
      // The root is checked before the sign of the source.
      {-8, 0, "Root must be greater than or equal to 1"},
      {-8, 3, "Value must be a positive integer"},
  };
  for (const auto& c : cases) {
    try {
      ExtensionMethods::NthRoot(c.source, c.root);
      ADD_FAILURE() << "no failure for " << c.source.str() << " root " << c.root;
    } catch (const GeneralError& error) {
      EXPECT_STREQ(error.what(), c.message);
    }
  }
}

TEST(ExtensionMethodsNthRoot, MatchesGmpRootAndRemainder) {
  RandomDigits random(7);
  for (int i = 0; i < 1500; ++i) {
    mpz_class source = random.Positive(random.Digits(600));
    // One round in ten draws from a much wider range of roots, where results become small and
    // remainders large.
    const int root = 2 + static_cast<int>(random.Below(i % 10 == 0 ? 300 : 12));
    mpz_class expected;
    mpz_class expectedRemainder;
    // A third of the rounds replace the random source with an exact power, and the even ones among
    // them then step one below it.
    if (i % 3 == 1) {
      // An exact power and its neighbour below.
      mpz_root(expected.get_mpz_t(), source.get_mpz_t(), static_cast<unsigned long>(root));
      mpz_pow_ui(source.get_mpz_t(), expected.get_mpz_t(), static_cast<unsigned long>(root));
      if (i % 2 == 0) source -= 1;
    }
    // Must be computed after the source is final: for cubes, stepping from 27 to 26 changes the
    // root from 3 to 2 and the remainder from 0 to 18.
    mpz_rootrem(expected.get_mpz_t(), expectedRemainder.get_mpz_t(), source.get_mpz_t(),
                static_cast<unsigned long>(root));
    BigInteger remainder;
    ASSERT_EQ(ExtensionMethods::NthRoot(FromGmp(source), root, remainder), FromGmp(expected))
        << source.get_str() << " root " << root;
    ASSERT_EQ(remainder, FromGmp(expectedRemainder));
  }
}

}  // namespace
}  // namespace tycoon
