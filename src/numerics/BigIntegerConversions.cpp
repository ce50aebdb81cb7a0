#include "numerics/BigIntegerConversions.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>

#include "numerics/OverflowError.h"

namespace tycoon {

uint64_t BigIntegerConversions::BitLength(const BigInteger& value) {
  if (value.is_zero()) return 0;
  if (value.sign() < 0) {
    return static_cast<uint64_t>(boost::multiprecision::msb(boost::multiprecision::abs(value))) + 1;
  }
  return static_cast<uint64_t>(boost::multiprecision::msb(value)) + 1;
}

namespace {

#if defined(TYCOON_BIGINT_GMP)
// The 64 bits of |z| from bit `position` up, read from the limbs.
std::uint64_t BitsAt(mpz_srcptr z, std::size_t position) {
  constexpr std::size_t LimbBits = GMP_NUMB_BITS;
  auto index = static_cast<mp_size_t>(position / LimbBits);
  const std::size_t offset = position % LimbBits;
  std::uint64_t bits = static_cast<std::uint64_t>(mpz_getlimbn(z, index)) >> offset;
  for (std::size_t filled = LimbBits - offset; filled < 64; filled += LimbBits) {
    bits |= static_cast<std::uint64_t>(mpz_getlimbn(z, ++index)) << filled;
  }
  return bits;
}
#endif

}  // namespace

double BigIntegerConversions::ToDouble(const BigInteger& value) {
#if defined(TYCOON_BIGINT_GMP)
  // Straight from the limbs, as below: the bot and the charts convert every amount they look at.
  mpz_srcptr z = value.backend().data();
  if (mpz_sgn(z) == 0) return 0.0;
  const std::size_t bits = mpz_sizeinbase(z, 2);
  double magnitude;
  if (bits <= 64) {
    magnitude = static_cast<double>(BitsAt(z, 0));
  } else {
    const std::size_t shift = bits - 63;
    std::uint64_t top = BitsAt(z, shift) << 1;
    if (mpz_scan1(z, 0) < shift) top |= 1;
    magnitude = shift + 1 > 2000 ? std::numeric_limits<double>::infinity()
                                 : std::ldexp(static_cast<double>(top), static_cast<int>(shift) - 1);
  }
  return mpz_sgn(z) < 0 ? -magnitude : magnitude;
#else
  const bool negative = value.sign() < 0;
  // Amounts are rarely negative: only those are copied to take their magnitude.
  BigInteger storage;
  if (negative) storage = boost::multiprecision::abs(value);
  const BigInteger& magnitude = negative ? storage : value;
  const uint64_t bits = BitLength(magnitude);
  double result;
  if (bits <= 64) {
    // uint64 -> double rounds to nearest, ties to even.
    result = static_cast<double>(magnitude.convert_to<uint64_t>());
  } else {
    // Keep the top 63 bits and fold every lower bit into a sticky bit: the one rounding of the
    // 64-bit conversion is then the correct rounding of the whole value.
    const uint64_t shift = bits - 63;
    uint64_t top = BigInteger(magnitude >> shift).convert_to<uint64_t>() << 1;
    if (boost::multiprecision::lsb(magnitude) < shift) top |= 1;
    if (shift + 1 > 2000) {
      result = std::numeric_limits<double>::infinity();
    } else {
      result = std::ldexp(static_cast<double>(top), static_cast<int>(shift) - 1);
    }
  }
  return negative ? -result : result;
#endif
}

BigInteger BigIntegerConversions::FromDouble(double value) {
  value = std::trunc(value);
  if (std::fabs(value) < 9.2e18) return BigInteger(static_cast<int64_t>(value));
  int exponent = 0;
  const double fraction = std::frexp(std::fabs(value), &exponent);
  // 53 significant bits as an exact integer, then scaled by the remaining power of two.
  const auto mantissa = static_cast<int64_t>(std::ldexp(fraction, 53));
  BigInteger result = BigInteger(mantissa) << (exponent - 53);
  return value < 0 ? BigInteger(-result) : result;
}

double BigIntegerConversions::Log(const BigInteger& value) {
  if (value.is_zero()) return -std::numeric_limits<double>::infinity();
  if (value.sign() < 0) return std::numeric_limits<double>::quiet_NaN();
  const uint64_t bits = BitLength(value);
  if (bits <= 1000) return std::log(ToDouble(value));
  // Beyond the double range: the top 64 bits carry all the precision a double can hold.
  const uint64_t shift = bits - 64;
  return std::log(ToDouble(value >> shift)) + static_cast<double>(shift) * std::log(2.0);
}

uint64_t BigIntegerConversions::ToUInt64(const BigInteger& value) {
  if (value.sign() < 0 || BitLength(value) > 64) throw OverflowError(UInt64OverflowMessage);
  return value.convert_to<uint64_t>();
}

int32_t BigIntegerConversions::ToInt32(const BigInteger& value) {
  if (value < std::numeric_limits<int32_t>::min() || value > std::numeric_limits<int32_t>::max()) {
    throw OverflowError(Int32OverflowMessage);
  }
  return value.convert_to<int32_t>();
}

}  // namespace tycoon
