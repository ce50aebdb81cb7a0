/*
 * Pins integer division to truncation toward zero, with remainders that take the sign of the
 * dividend, and requires a zero divisor to raise the same catchable error from Quotient, Remainder
 * and DivRem.
 */
#include "numerics/IntegerDivision.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace tycoon {
namespace {

TEST(IntegerDivision, TruncatesTowardZero) {
  EXPECT_EQ(IntegerDivision::Quotient(-7, 2), -3);
  EXPECT_EQ(IntegerDivision::Remainder(-7, 2), -1);
  EXPECT_EQ(IntegerDivision::Remainder(7, -2), 1);
  BigInteger q;
  BigInteger r;
  IntegerDivision::DivRem(-7, -2, q, r);
  EXPECT_EQ(q, 3);
  EXPECT_EQ(r, -1);
}

// Boost's GMP backend raises SIGFPE on a remainder by zero; both backends must fail alike.
TEST(IntegerDivision, ZeroDivisorFailsAlikeOnEveryBackend) {
  // Sentinel values: a DivRem that fails must leave both outputs untouched, which the checks after
  // the loop confirm.
  BigInteger q = 1;
  BigInteger r = 2;
  for (int which = 0; which < 3; ++which) {
    try {
      if (which == 0) IntegerDivision::Quotient(5, 0);
      if (which == 1) IntegerDivision::Remainder(5, 0);
      if (which == 2) IntegerDivision::DivRem(5, 0, q, r);
      ADD_FAILURE() << which << ": no error";
    } catch (const std::overflow_error& error) {
      EXPECT_STREQ(error.what(), "Division by zero.");
    }
  }
  EXPECT_EQ(q, 1);
  EXPECT_EQ(r, 2);
}

}  // namespace
}  // namespace tycoon
