/*
 * Computes powers and floor roots of arbitrary-precision integers. Square roots start from a
 * floating-point estimate, refine it by a method chosen from the size of the input, and step down
 * by one where the candidate's square turns out too large. Other roots use a Newton iteration on
 * integers alone, with the square root as the shortcut for root 2.
 */
#include "numerics/ExtensionMethods.h"

#include <bit>
#include <cmath>
#include <cstring>

#include "numerics/BigIntegerConversions.h"
#include "numerics/GeneralError.h"

namespace tycoon {

namespace {

// x >> count, where a negative count shifts left.
BigInteger ShiftRight(const BigInteger& x, int64_t count) {
  if (count >= 0) return x >> static_cast<uint64_t>(count);
  return x << static_cast<uint64_t>(-count);
}

BigInteger Power(const BigInteger& base, uint64_t exponent) {
  return boost::multiprecision::pow(base, static_cast<unsigned>(exponent));
}

// Inputs above ~4.33e127: a 53-bit estimate from a double, then Newton steps that double the
// number of correct bits, each on a shifted prefix of x so that the early steps stay small.
BigInteger LargeSquareRoot(const BigInteger& x, double b) {
  const auto xLen = static_cast<int64_t>(BigIntegerConversions::BitLength(x));
  const int64_t sqrtLen = (xLen + 1) / 2;
  // Rounding the length up to even makes the first shift even, so the root of the 61- or 62-bit
  // prefix is the root of x scaled by a power of two.
  const int64_t xLenMod = xLen + (xLen & 1);

  const auto y = ShiftRight(x, xLenMod - 62).convert_to<int64_t>();
  const double s = std::sqrt(static_cast<double>(y));
  uint64_t pattern = 0;
  std::memcpy(&pattern, &s, sizeof pattern);
  // s lies between 2^30 and 2^31, where the lowest exponent bit is 1, so these 53 bits already
  // include the mantissa's leading one. They are all zero only when s rounds up to exactly 2^31,
  // hence the replacement by 2^53.
  uint64_t low53 = pattern & ((uint64_t{1} << 53) - 1);
  if (low53 == 0) low53 = uint64_t{1} << 53;

  BigInteger val(low53);
  // Each scaled Newton step doubles the width of val: 53 bits become 106 here, then 212 and 424 in
  // the loop.
  val = (val << 52) + ShiftRight(x, xLenMod - 158) / val;
  int64_t size = 106;
  for (; size < 256; size *= 2) {
    val = (val << static_cast<uint64_t>(size - 1)) + ShiftRight(x, xLenMod + 1 - 3 * size) / val;
  }

  if (b > 4e254) {
    // The estimate is cut so that exactly shift doublings end just past sqrtLen. For a 2000-bit x,
    // sqrtLen is 1000, k 2, shift 3 and t 125; val keeps 127 bits, which grow to 254, 508 and
    // 1016.
    const int64_t k = (xLen + 1) / 848;
    const int64_t shift = static_cast<int64_t>(std::bit_width(static_cast<uint64_t>(k))) - 1 + 2;
    const int64_t t = sqrtLen >> shift;
    val = ShiftRight(val, 422 - t);
    size = t + 2;
    do {
      // The same Newton step, rearranged to divide only the residual, which is much shorter than
      // the full prefix of x. The residual may be negative.
      const BigInteger correction =
          ShiftRight(x, xLenMod + 1 - 3 * size) - ((val * val) << static_cast<uint64_t>(size - 1));
      val = (val << static_cast<uint64_t>(size)) + correction / val;
      size *= 2;
    } while (size < sqrtLen);
  } else {
    size = 424;
  }

  const int64_t excess = size - sqrtLen;
  const BigInteger fractionBits = val & ((BigInteger(1) << static_cast<uint64_t>(excess)) - 1);
  // Only the upper fraction bits are tested, as the lowest carry the estimate's error. If they are
  // all zero, the estimate sits so close above an integer that it may have overshot, and only then
  // is the costly squaring done.
  const int64_t guardShift = excess >= 64 ? excess - 32 : excess / 4 + 1;
  const auto low = ShiftRight(fractionBits, guardShift).convert_to<uint64_t>();
  val = ShiftRight(val, excess);
  if (low != 0) return val;
  return val * val > x ? BigInteger(val - 1) : val;
}

}  // namespace

// For 3^5, the odd exponent puts 3 in result, b goes 9, 81 while e goes 2, 1, and the last bit
// gives 3 * 81 = 243. The break then avoids one more squaring, the largest, whose result nobody
// would use. Exponent 0 gives 1 for any base.
BigInteger ExtensionMethods::Pow(const BigInteger& base, const BigInteger& exponent) {
  BigInteger b = boost::multiprecision::abs(base);
  BigInteger e = boost::multiprecision::abs(exponent);
  const bool negative = base.sign() < 0 && boost::multiprecision::bit_test(e, 0);
  BigInteger result = 1;
  while (e > 0) {
    if (boost::multiprecision::bit_test(e, 0)) {
      result *= b;
      e -= 1;
      if (e.is_zero()) break;
    }
    b *= b;
    e >>= 1;
  }
  return negative ? BigInteger(-result) : result;
}

BigInteger ExtensionMethods::SquareRoot(const BigInteger& input) {
  static const BigInteger firstLimit = BigInteger(UINT64_C(144838757784765629));
  if (input < firstLimit) {
    const uint64_t x = BigIntegerConversions::ToUInt64(input);
    auto v = static_cast<uint32_t>(std::sqrt(static_cast<double>(x)));
    // Above 2^53 the conversion of x to double rounds, so the root can come out one too high.
    if (static_cast<uint64_t>(v) * v > x) --v;
    return BigInteger(v);
  }
  const double b = BigIntegerConversions::ToDouble(input);
  BigInteger r;
  // Below this limit d and q both stay under 2^63, so their sum fits 64 bits.
  if (b < 8.5e37) {
    const auto d = static_cast<uint64_t>(std::sqrt(b));
    const uint64_t q = BigInteger(input / d).convert_to<uint64_t>();
    r = BigInteger((d + q) >> 1);
  } else if (b < 4.3322e127) {
    r = BigIntegerConversions::FromDouble(std::sqrt(b));
    r = (r + input / r) >> 1;
    // One step yields roughly 106 correct bits, enough for roots up to about 4.5e31; larger ones
    // need the second.
    if (b > 2e63) r = (r + input / r) >> 1;
  } else {
    return LargeSquareRoot(input, b);
  }
  // An integer Newton step from a positive start never lands below the floor of the root, so only
  // an excess needs correcting.
  return r * r > input ? BigInteger(r - 1) : r;
}

// remainder must not be the same object as source, because it is zeroed before source is read.
// When either check throws, it is left untouched.
BigInteger ExtensionMethods::NthRoot(const BigInteger& source, int32_t root,
                                     BigInteger& remainder) {
  if (root <= 0) throw GeneralError(RootTooSmallMessage);
  if (source.sign() < 0) throw GeneralError(NegativeValueMessage);
  remainder = 0;
  if (source == 1) return 1;
  if (source.is_zero()) return 0;
  if (root == 1) return source;

  BigInteger result;
  const uint64_t bits = BigIntegerConversions::BitLength(source);
  const auto k = static_cast<uint64_t>(root);
  if (root == 2) {
    result = SquareRoot(source);
  } else if (k >= bits) {
    // 2^root already exceeds source; never raise anything to such a root.
    result = 1;
  } else {
    // Newton from above: 2^ceil(bits/root) is at least the root, and the integer iteration
    // decreases strictly until it reaches the floor of the root.
    BigInteger x = BigInteger(1) << ((bits + k - 1) / k);
    const BigInteger kBig(root);
    const BigInteger kMinusOne(root - 1);
    for (;;) {
      // For source 100 and root 3, x starts at 8 and goes to 5, then 4; the next value is 4 again,
      // which ends the loop with remainder 36.
      BigInteger next = (kMinusOne * x + source / Power(x, k - 1)) / kBig;
      if (next >= x) break;
      x = std::move(next);
    }
    result = std::move(x);
  }
  remainder = source - Power(result, k);
  return result;
}

BigInteger ExtensionMethods::NthRoot(const BigInteger& source, int32_t root) {
  BigInteger remainder;
  return NthRoot(source, root, remainder);
}

}  // namespace tycoon
