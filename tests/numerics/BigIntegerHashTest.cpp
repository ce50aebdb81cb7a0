/*
 * Checks the hash of big integers against values worked out by hand from 32-bit words, and checks
 * that similar numbers get different hashes.
 */
#include "numerics/BigIntegerHash.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace tycoon {
namespace {

// Pinned values: the hash is the same on both backends (this test runs against each).
TEST(BigIntegerHash, IsTheSameOnEveryBackend) {
  // Zero contributes no word, so the starting value comes back unchanged.
  EXPECT_EQ(BigIntegerHash::Of(0), static_cast<int32_t>(2166136261u));
  EXPECT_EQ(BigIntegerHash::Of(1), static_cast<int32_t>((2166136261u ^ 1u) * 16777619u));
  // A negative number gets the bitwise complement of its magnitude's hash.
  EXPECT_EQ(BigIntegerHash::Of(-1), static_cast<int32_t>(~((2166136261u ^ 1u) * 16777619u)));
  const BigInteger big = (BigInteger(1) << 100) + 12345;
  uint32_t expected = 2166136261u;
  // Words go lowest first, zeros in the middle included: bit 100 is bit 4 of the fourth word,
  // hence 16.
  for (uint32_t word : {12345u, 0u, 0u, 16u}) expected = (expected ^ word) * 16777619u;
  EXPECT_EQ(BigIntegerHash::Of(big), static_cast<int32_t>(expected));
}

TEST(BigIntegerHash, SeparatesNearbyValues) {
  const std::vector<BigInteger> values = {
      0, 1, -1, 2, BigInteger(1) << 32, BigInteger(1) << 64, -(BigInteger(1) << 32),
      BigInteger("4294967297"), BigInteger("1000000000000000000000000000000")};
  std::set<int32_t> hashes;
  for (const BigInteger& v : values) hashes.insert(BigIntegerHash::Of(v));
  // A set drops duplicates, so equal sizes mean that no two values collided.
  EXPECT_EQ(hashes.size(), values.size());
}

}  // namespace
}  // namespace tycoon
