// Non-negative values written with ToString and read back with Parse come back equal: the bytes
// give a whole part, a numerator and a denominator of up to a few hundred digits each.

#include <cstddef>
#include <cstdint>

#include "numerics/BigRational.h"
#include "numerics/Fraction.h"

using tycoon::BigInteger;
using tycoon::BigRational;
using tycoon::Fraction;

namespace {

// The next length byte picks how many bytes (base-256 digits) make the integer.
BigInteger Take(const uint8_t*& data, size_t& size) {
  BigInteger value = 0;
  if (size == 0) return value;
  size_t count = *data % 128;
  ++data;
  --size;
  for (; count > 0 && size > 0; --count, ++data, --size) value = value * 256 + *data;
  return value;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const BigInteger whole = Take(data, size);
  const BigInteger numerator = Take(data, size);
  const BigInteger denominator = Take(data, size) + 1;

  // Canonical, as every amount of the game is: the result of an operation.
  const BigRational value = BigRational(whole) + BigRational(numerator, denominator);
  const BigRational back = BigRational::Parse(value.ToString());
  if (!(back == value) || !BigRational::Reduce(back).Equals(value)) __builtin_trap();

  const Fraction fraction(numerator, denominator);
  const Fraction fractionBack = Fraction::Parse(fraction.ToString());
  if (!(fractionBack == fraction)) __builtin_trap();
  return 0;
}
