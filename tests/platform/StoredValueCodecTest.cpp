/*
 * Sends sample integers and texts through the codec and back, and checks that strings its encoder
 * would not write decode to nothing instead of to a wrong value.
 */
#include "platform/StoredValueCodec.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

namespace tycoon {
namespace {

TEST(StoredValueCodecTest, IntegersAndTextsComeBackAsTheyWere) {
  const StorageBackend::Value values[] = {
      std::int32_t{0},
      std::int32_t{-1},
      std::numeric_limits<std::int32_t>::min(),
      std::numeric_limits<std::int32_t>::max(),
      std::string(),
      std::string("2024-03-05 07:08:09Z"),
      std::string("i12"),  // a text that looks like a tagged integer stays a text
      std::string("\xD0\x9C\xD0\xB8\xD1\x80"),
  };
  for (const auto& value : values) {
    const auto decoded = StoredValueCodec::Decode(StoredValueCodec::Encode(value));
    ASSERT_TRUE(decoded.has_value()) << StoredValueCodec::Encode(value);
    EXPECT_EQ(*decoded, value) << StoredValueCodec::Encode(value);
  }
}

TEST(StoredValueCodecTest, TextsNoWriteOfOursMakesAreRefused) {
  // The two long numbers lie one past either end of int32, 2147483647 and -2147483648, so overflow
  // has to be refused and not wrapped.
  for (const char* stored : {"", "12", "x5", "i", "i12a", "i 12", "i+5", "i2147483648",
                             "i-2147483649", "i1.5"}) {
    EXPECT_FALSE(StoredValueCodec::Decode(stored).has_value()) << '"' << stored << '"';
  }
}

}  // namespace
}  // namespace tycoon
