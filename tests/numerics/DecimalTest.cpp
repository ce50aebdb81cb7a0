/*
 * Checks Decimal as a 96-bit integer mantissa with a sign and a scale of 0 to 28 packed in a flag
 * word. Most results are compared as text, because the text shows the scale that a comparison by
 * value ignores. The tests cover the bit layout, the limits of the mantissa, rounding in
 * arithmetic, and conversion and ordering.
 */
#include "numerics/Decimal.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "numerics/InvalidArgumentError.h"
#include "numerics/OverflowError.h"

namespace tycoon {
namespace {

// A literal that does not parse throws with its own text, so the failing test names the bad input.
Decimal D(const char* text) {
  auto value = Decimal::Parse(text);
  if (!value) throw std::invalid_argument(text);
  return *value;
}

TEST(Decimal, FlagWordLayout) {
  const Decimal value(5, 0, 0, true, 3);
  // The top bit is the sign and the scale starts at bit 16: 0x80000000 plus 3 << 16 gives
  // 0x80030000.
  EXPECT_EQ(value.Flags(), 0x80030000u);
  EXPECT_EQ(value.ToString(), "-0.005");
  EXPECT_EQ(Decimal(12345).Flags(), 0u);

  // Setting the scale in place through the overlay.
  DecimalUInt32 overlay(Decimal(12345));
  EXPECT_EQ(overlay.flags, 0u);
  // Masking keeps the sign and clears the old scale before the new one goes in. The mantissa 12345
  // is untouched, so scale 2 makes it read 123.45.
  overlay.flags = (overlay.flags & Decimal::SignMask) | (2u << 16);
  EXPECT_EQ(overlay.dec.ToString(), "123.45");
  EXPECT_THROW(Decimal(1, 0, 0, false, 29), InvalidArgumentError);
}

TEST(Decimal, RangeOfTheMantissa) {
  const Decimal max(0xFFFFFFFFu, 0xFFFFFFFFu, 0xFFFFFFFFu, false, 0);
  EXPECT_EQ(max.ToString(), "79228162514264337593543950335");
  EXPECT_EQ(Decimal::FromInteger(max.Mantissa()).ToString(), "79228162514264337593543950335");
  EXPECT_THROW(Decimal::FromInteger(max.Mantissa() + 1), OverflowError);
  EXPECT_THROW(Decimal::FromInteger(-(max.Mantissa() + 1)), OverflowError);
  EXPECT_THROW(max + Decimal(1), OverflowError);
  // Parse reports failure through an empty result and does not round: the first text is one above
  // the maximum, the second has 29 decimal places.
  EXPECT_FALSE(Decimal::Parse("79228162514264337593543950336"));
  EXPECT_FALSE(Decimal::Parse("0.12345678901234567890123456789"));
}

TEST(Decimal, Arithmetic) {
  struct Case {
    Decimal result;
    const char* text;
  };
  // Addition keeps the larger scale, so 2.50 + 0.5 is 3.00. On a tie the last kept digit becomes
  // even: half of 5 units at the 28th place is 2.5, giving 2, and half of 15 is 7.5, giving 8. A
  // remainder takes the sign of the dividend.
  const std::vector<Case> cases = {
      {Decimal(1) / Decimal(3), "0.3333333333333333333333333333"},
      {Decimal(2) / Decimal(3), "0.6666666666666666666666666667"},
      {Decimal(10) / Decimal(3), "3.3333333333333333333333333333"},
      {Decimal(100) / Decimal(3), "33.333333333333333333333333333"},
      {Decimal(1) / Decimal(4), "0.25"},
      {Decimal(-7) / Decimal(2), "-3.5"},
      {Decimal(3) / Decimal(-4), "-0.75"},
      {D("2.50") + D("0.5"), "3.00"},
      {D("1.1") - D("2.25"), "-1.15"},
      {D("2.5") * D("-1"), "-2.5"},
      {D("0.0000000000000001") * D("0.0000000000000001"), "0.0000000000000000000000000000"},
      // Ties to even when places are dropped.
      {D("0.0000000000000000000000000005") * D("0.5"), "0.0000000000000000000000000002"},
      {D("0.0000000000000000000000000015") * D("0.5"), "0.0000000000000000000000000008"},
      {D("2.75") % Decimal(1), "0.75"},
      {D("-2.75") % Decimal(1), "-0.75"},
      {Decimal::Truncate(D("-2.75")), "-2"},
      {Decimal::Abs(D("-2.75")), "2.75"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.result.ToString(), c.text);
  EXPECT_THROW(Decimal(1) / Decimal(0), std::overflow_error);
}

TEST(Decimal, ConversionsAndOrder) {
  EXPECT_EQ(D("-2.75").ToInteger(), -2);
  EXPECT_EQ(D("79228162514264337593543950335").ToInteger().str(), "79228162514264337593543950335");
  EXPECT_EQ(D("0.1").ToDouble(), 0.1);
  EXPECT_EQ(D("-2.5").ToDouble(), -2.5);
  EXPECT_EQ(D("79228162514264337593543950335").ToDouble(), 7.922816251426434e28);
  // Equal values with different scales must compare equal, though their flag words differ.
  EXPECT_TRUE(D("2.50") == D("2.5"));
  EXPECT_TRUE(D("-3") < D("0.001"));
  EXPECT_TRUE(D("0.0") == Decimal(0));
}

}  // namespace
}  // namespace tycoon
