/*
 * Does decimal arithmetic on a sign, a 96-bit whole mantissa and a scale, the number of digits
 * after the point. Operations widen the mantissas to BigInteger, compute exactly, and pack the
 * result back through FromMantissa. Add, Subtract and Multiply go through Fit, which gives up
 * decimal places until the mantissa fits and throws when none are left; Divide looks for its own
 * scale. Trailing zeros count as part of the scale, so 1.5 and 1.50 are stored differently yet
 * compare equal.
 */
#include "numerics/Decimal.h"

#include <cstdlib>
#include <type_traits>

#include "numerics/IntegerDivision.h"
#include "numerics/InvalidArgumentError.h"
#include "numerics/OverflowError.h"
#include "numerics/WholeNumberText.h"

namespace tycoon {

// Holds the type to four 32-bit words: another field or a virtual function would stop the build.
static_assert(std::is_standard_layout_v<Decimal> && sizeof(Decimal) == 16);

namespace {

const BigInteger& PowerOfTen(int exponent) {
  static const auto table = [] {
    std::vector<BigInteger> powers;
    BigInteger value = 1;
    // Exponents run from 0 to 86 with a MaxScale of 28. Anything outside, negatives included,
    // makes at() throw.
    for (int i = 0; i <= 2 * Decimal::MaxScale + 30; ++i) {
      powers.push_back(value);
      value *= 10;
    }
    return powers;
  }();
  return table.at(static_cast<size_t>(exponent));
}

// magnitude / divisor rounded to nearest, ties to even.
BigInteger RoundedQuotient(const BigInteger& magnitude, const BigInteger& divisor) {
  BigInteger quotient;
  BigInteger remainder;
  IntegerDivision::DivRem(magnitude, divisor, quotient, remainder);
  const BigInteger twice = remainder * 2;
  // Comparing twice the remainder with the divisor avoids fractions. 25 / 10 is a tie with even
  // quotient 2 and stays 2; 35 / 10 is a tie with odd 3 and becomes 4. Both arguments must be
  // non-negative.
  if (twice > divisor || (twice == divisor && boost::multiprecision::bit_test(quotient, 0))) {
    quotient += 1;
  }
  return quotient;
}

// Brings two decimals to their common scale.
int Align(const Decimal& a, const Decimal& b, BigInteger& left, BigInteger& right) {
  const int scale = std::max(a.Scale(), b.Scale());
  // 1.5 and 0.25 become 150 and 25 at scale 2. The signs go on afterwards, so callers get signed
  // integers.
  left = a.Mantissa() * PowerOfTen(scale - a.Scale());
  right = b.Mantissa() * PowerOfTen(scale - b.Scale());
  if (a.IsNegative()) left = -left;
  if (b.IsNegative()) right = -right;
  return scale;
}

}  // namespace

const BigInteger& Decimal::MaxMantissa() {
  static const BigInteger max = (BigInteger(1) << 96) - 1;
  return max;
}

Decimal::Decimal(int64_t value) {
  *this = FromInteger(BigInteger(value));
}

Decimal::Decimal(uint32_t lo, uint32_t mid, uint32_t hi, bool isNegative, int scale) {
  if (scale < 0 || scale > MaxScale) {
    throw InvalidArgumentError("Decimal's scale value must be between 0 and 28, inclusive.",
                               "scale");
  }
  *this = FromBits(lo, mid, hi, (isNegative ? SignMask : 0) | (static_cast<uint32_t>(scale) << 16));
}

Decimal Decimal::FromBits(uint32_t lo, uint32_t mid, uint32_t hi, uint32_t flags) {
  Decimal result;
  result._lo = lo;
  result._mid = mid;
  result._hi = hi;
  result._flags = flags;
  return result;
}

Decimal Decimal::FromMantissa(bool negative, const BigInteger& mantissa, int scale) {
  // Reads just the low 96 bits and would silently lose higher ones, so the mantissa must already
  // be within MaxMantissa and the scale within range.
  const auto word = [&](unsigned shift) {
    return BigInteger((mantissa >> shift) & 0xFFFFFFFFu).convert_to<uint32_t>();
  };
  // A zero keeps no sign.
  const bool sign = negative && !mantissa.is_zero();
  return FromBits(word(0), word(32), word(64),
                  (sign ? SignMask : 0) | (static_cast<uint32_t>(scale) << 16));
}

Decimal Decimal::FromInteger(const BigInteger& value) {
  const BigInteger magnitude = boost::multiprecision::abs(value);
  if (magnitude > MaxMantissa()) throw OverflowError(OverflowMessage);
  return FromMantissa(value.sign() < 0, magnitude, 0);
}

Decimal Decimal::Fit(bool negative, BigInteger magnitude, int scale) {
  int drop = std::max(scale - MaxScale, 0);
  for (;;) {
    // Each try rounds the full magnitude afresh, since rounding a rounded value can go wrong: 2451
    // less two digits is 25, but by way of 245 it would be 24.
    const BigInteger mantissa =
        drop == 0 ? magnitude : RoundedQuotient(magnitude, PowerOfTen(drop));
    if (mantissa <= MaxMantissa()) return FromMantissa(negative, mantissa, scale - drop);
    // All decimal places are gone, and dropping more would change the whole part.
    if (drop == scale) throw OverflowError(OverflowMessage);
    ++drop;
  }
}

std::optional<Decimal> Decimal::Parse(std::string_view text) {
  bool negative = false;
  if (!text.empty() && text.front() == '-') {
    negative = true;
    text.remove_prefix(1);
  }
  std::string digits(text);
  int scale = 0;
  if (const auto point = digits.find('.'); point != std::string::npos) {
    scale = static_cast<int>(digits.size() - point - 1);
    digits.erase(point, 1);
    // A point needs digits on both sides, so ".5" and "5." are refused.
    if (point == 0 || scale == 0) return std::nullopt;
  }
  // One minus has been taken off already; this keeps a second sign, as in "--5", from reaching the
  // whole number parser.
  if (scale > MaxScale || digits.empty() || digits.front() == '-' || digits.front() == '+') {
    return std::nullopt;
  }
  const auto magnitude = WholeNumberText::Parse(digits);
  if (!magnitude || *magnitude > MaxMantissa()) return std::nullopt;
  return FromMantissa(negative, *magnitude, scale);
}

BigInteger Decimal::Mantissa() const {
  return (BigInteger(_hi) << 64) | (BigInteger(_mid) << 32) | BigInteger(_lo);
}

BigInteger Decimal::ToInteger() const {
  // Divides the unsigned mantissa, so the result goes toward zero: -2.75 gives -2.
  const BigInteger whole = Mantissa() / PowerOfTen(Scale());
  return IsNegative() ? BigInteger(-whole) : whole;
}

double Decimal::ToDouble() const {
  // The C library's reader rounds decimal text correctly.
  return std::strtod(ToString().c_str(), nullptr);
}

std::string Decimal::ToString() const {
  std::string digits = Mantissa().str();
  const auto scale = static_cast<size_t>(Scale());
  // Pads until one digit stands before the point: mantissa 5 at scale 2 becomes "005", then
  // "0.05".
  if (digits.size() <= scale) digits.insert(0, scale - digits.size() + 1, '0');
  if (scale > 0) digits.insert(digits.size() - scale, 1, '.');
  if (IsNegative() && !IsZero()) digits.insert(0, 1, '-');
  return digits;
}

Decimal Decimal::Add(const Decimal& a, const Decimal& b) {
  BigInteger left;
  BigInteger right;
  const int scale = Align(a, b, left, right);
  const BigInteger sum = left + right;
  return Fit(sum.sign() < 0, boost::multiprecision::abs(sum), scale);
}

Decimal Decimal::Subtract(const Decimal& a, const Decimal& b) { return Add(a, Negate(b)); }

Decimal Decimal::Multiply(const Decimal& a, const Decimal& b) {
  // The scales add up, to 56 at most, and Fit rounds the product back to MaxScale.
  return Fit(a.IsNegative() != b.IsNegative(), a.Mantissa() * b.Mantissa(), a.Scale() + b.Scale());
}

Decimal Decimal::Divide(const Decimal& a, const Decimal& b) {
  if (b.IsZero()) throw std::overflow_error(IntegerDivision::DivisionByZeroMessage);
  const bool negative = a.IsNegative() != b.IsNegative();
  // a / b = (ma * 10^sb) / (mb * 10^sa)
  const BigInteger numerator = a.Mantissa() * PowerOfTen(b.Scale());
  const BigInteger denominator = b.Mantissa() * PowerOfTen(a.Scale());
  const int preferred = std::max(a.Scale() - b.Scale(), 0);
  // Looks for the shortest exact quotient, from the scale difference upward: 1 / 4 leaves a
  // remainder at scales 0 and 1 and ends at 0.25, while 6.00 / 2 starts at 2 and gives 3.00.
  for (int scale = preferred; scale <= MaxScale; ++scale) {
    BigInteger quotient;
    BigInteger remainder;
    IntegerDivision::DivRem(numerator * PowerOfTen(scale), denominator, quotient, remainder);
    if (quotient > MaxMantissa()) break;
    if (remainder.is_zero()) return FromMantissa(negative, quotient, scale);
  }
  // Inexact: as many places as fit, rounded once.
  for (int scale = MaxScale; scale >= 0; --scale) {
    const BigInteger quotient = RoundedQuotient(numerator * PowerOfTen(scale), denominator);
    if (quotient <= MaxMantissa()) return FromMantissa(negative, quotient, scale);
  }
  throw OverflowError(OverflowMessage);
}

Decimal Decimal::Remainder(const Decimal& a, const Decimal& b) {
  BigInteger left;
  BigInteger right;
  const int scale = Align(a, b, left, right);
  const BigInteger rest = IntegerDivision::Remainder(left, right);
  // Needs no Fit: one operand already had the common scale, and the remainder's magnitude exceeds
  // neither operand's.
  return FromMantissa(a.IsNegative(), boost::multiprecision::abs(rest), scale);
}

Decimal Decimal::Negate(const Decimal& value) {
  Decimal result = value;
  // Zero is left alone so that negating it doesn't give it a sign.
  if (!value.IsZero()) result._flags ^= SignMask;
  return result;
}

Decimal Decimal::Abs(const Decimal& value) {
  Decimal result = value;
  result._flags &= ~SignMask;
  return result;
}

Decimal Decimal::Truncate(const Decimal& value) {
  return FromMantissa(value.IsNegative(), value.Mantissa() / PowerOfTen(value.Scale()), 0);
}

int Decimal::Compare(const Decimal& a, const Decimal& b) {
  BigInteger left;
  BigInteger right;
  Align(a, b, left, right);
  return left < right ? -1 : (left > right ? 1 : 0);
}

}  // namespace tycoon
