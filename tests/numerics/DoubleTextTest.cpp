/*
 * Checks that floating-point values are written with the fewest digits that still identify them,
 * in plain notation without an exponent. Fixed tables pin down exact texts, and random bit
 * patterns are then read back with strtod to show that no precision is lost.
 */
#include "numerics/DoubleText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <random>
#include <vector>

namespace tycoon {
namespace {

TEST(DoubleText, PlainShortestForms) {
  struct Case {
    double value;
    const char* text;
  };
  // Negative zero loses its sign. 9007199254740993 is 2^53 + 1, which no double can hold, so the
  // literal itself is already 2^53 before Format sees it.
  const std::vector<Case> cases = {
      {0.0, "0"},
      {-0.0, "0"},
      {1.0, "1"},
      {-2.5, "-2.5"},
      {0.25, "0.25"},
      {0.1, "0.1"},
      {0.29, "0.29"},
      {1.0 / 3.0, "0.3333333333333333"},
      {123456.789, "123456.789"},
      {1e-7, "0.0000001"},
      {1.5e-10, "0.00000000015"},
      {1e21, "1000000000000000000000"},
      {1.2345e20, "123450000000000000000"},
      {9007199254740993.0, "9007199254740992"},
      {std::numeric_limits<double>::quiet_NaN(), "NaN"},
      {std::numeric_limits<double>::infinity(), "Infinity"},
      {-std::numeric_limits<double>::infinity(), "-Infinity"},
  };
  for (const auto& c : cases) EXPECT_EQ(DoubleText::Format(c.value), c.text) << c.value;
}

TEST(DoubleText, FloatDigits) {
  EXPECT_EQ(DoubleText::Format(0.1f), "0.1");
  EXPECT_EQ(DoubleText::Format(0.3f), "0.3");
  // Widening first makes the double's own digits count, so the same number needs 17 digits where
  // the float form needs one.
  EXPECT_EQ(DoubleText::Format(static_cast<double>(0.3f)), "0.30000001192092896");
  EXPECT_EQ(DoubleText::Format(16777216.0f), "16777216");
}

TEST(DoubleText, EveryTextReadsBackAsTheSameValue) {
  std::mt19937_64 engine(3);
  for (int i = 0; i < 5000; ++i) {
    double value;
    // Redraws until the bits form a finite number: NaN never equals itself, and this test is about
    // values that have digits.
    do {
      const uint64_t bits = engine();
      std::memcpy(&value, &bits, sizeof value);
    } while (!std::isfinite(value));
    const std::string text = DoubleText::Format(value);
    ASSERT_EQ(text.find('e'), std::string::npos) << text;
    ASSERT_EQ(std::strtod(text.c_str(), nullptr), value) << text;
  }
  // The extremes are checked by name, since random bits would hardly ever hit them.
  EXPECT_EQ(std::strtod(DoubleText::Format(std::numeric_limits<double>::max()).c_str(), nullptr),
            std::numeric_limits<double>::max());
  EXPECT_EQ(std::strtod(DoubleText::Format(std::numeric_limits<double>::denorm_min()).c_str(), nullptr),
            std::numeric_limits<double>::denorm_min());
}

}  // namespace
}  // namespace tycoon
