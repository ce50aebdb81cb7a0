/*
 * Hashes by masking and shifting 32-bit words off a copy of the magnitude; zero has no words and
 * keeps the starting value.
 */
#include "numerics/BigIntegerHash.h"

namespace tycoon {

int32_t BigIntegerHash::Of(const BigInteger& value) {
  static const BigInteger wordMask(0xFFFFFFFFu);
  BigInteger rest = abs(value);
  uint32_t hash = 2166136261u;
  while (!rest.is_zero()) {
    const BigInteger word = rest & wordMask;
    hash = (hash ^ word.convert_to<uint32_t>()) * 16777619u;
    rest >>= 32;
  }
  if (value.sign() < 0) hash = ~hash;
  return static_cast<int32_t>(hash);
}

}  // namespace tycoon
