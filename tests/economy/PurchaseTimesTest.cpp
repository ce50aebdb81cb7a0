/*
 * Checks two estimates in whole seconds: the wait until the money at hand covers a price, and the
 * time in which added income pays a price back. Both run a table of exact rational inputs through
 * one loop, and an empty optional means that the moment does not come.
 */
#include "economy/PurchaseTimes.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "EconomyWorld.h"

namespace tycoon::testing {
namespace {

TEST(PurchaseTimes, SecondsToAffordAreTheShortfallOverTheIncomeRoundedUp) {
  struct Case {
    const char* name;
    BigRational price;
    BigRational money;
    BigRational income;
    std::optional<long long> seconds;
  };
  // Money that covers the price gives 0 before the income is looked at, so even income 0 is fine
  // there; a shortfall of 90 with income 0 or -3 gives no value.
  const std::vector<Case> cases = {
      {"affordable now", Whole(100), Whole(100), Whole(1), 0},
      {"affordable now, no income", Whole(100), Whole(500), Whole(0), 0},
      {"no income", Whole(100), Whole(10), Whole(0), std::nullopt},
      {"negative income", Whole(100), Whole(10), Whole(-3), std::nullopt},
      {"exact", Whole(200), Whole(0), Whole(10), 20},
      {"rounded up", Whole(201), Whole(0), Whole(10), 21},         // 20.1 s
      {"fractions", Ratio(529, 10), Ratio(1, 3), Ratio(5, 4), 43},  // (52.9 - 1/3) / 1.25 = 42.05...
      {"a hair short", Whole(100), Ratio(9999, 100), Whole(1000), 1},  // 0.00001 s
      {"ten days", Whole(864000), Whole(0), Whole(1), 864000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::optional<BigInteger> seconds = PurchaseTimes::SecondsToAfford(c.price, c.money,
                                                                            c.income);
    // An ASSERT ends the test on a mismatch, so c.seconds is dereferenced below only when it holds
    // a value.
    ASSERT_EQ(seconds.has_value(), c.seconds.has_value());
    if (seconds) {
      EXPECT_EQ(*seconds, BigInteger(*c.seconds));
    }
  }
  // Far beyond any machine integer: 10^300 over 1 per second.
  BigInteger huge = 1;
  // With no money and income 1 the quotient is the price itself, so the number built here is both
  // input and expected result.
  for (int i = 0; i < 300; ++i) huge *= 10;
  EXPECT_EQ(*PurchaseTimes::SecondsToAfford(BigRational(huge), Whole(0), Whole(1)), huge);
}

TEST(PurchaseTimes, PaybackIsThePriceOverTheIncomeItAddsRoundedUp) {
  struct Case {
    const char* name;
    BigRational price;
    BigRational added;
    std::optional<long long> seconds;
  };
  // 40 / 1.25 is 32 without remainder, so rounding up must not add a second.
  const std::vector<Case> cases = {
      {"adds nothing", Whole(40), Whole(0), std::nullopt},
      {"exact", Whole(40), Ratio(5, 4), 32},
      {"rounded up", Ratio(529, 10), Ratio(5, 4), 43},  // 42.32 s
      {"free", Whole(0), Whole(3), 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::optional<BigInteger> seconds = PurchaseTimes::PaybackSeconds(c.price, c.added);
    ASSERT_EQ(seconds.has_value(), c.seconds.has_value());
    if (seconds) {
      EXPECT_EQ(*seconds, BigInteger(*c.seconds));
    }
  }
}

}  // namespace
}  // namespace tycoon::testing
