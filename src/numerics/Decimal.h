#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "numerics/BigInteger.h"

namespace tycoon {

// A 128-bit decimal: a 96-bit unsigned mantissa, a sign and a scale of 0 to 28; the value is
// mantissa / 10^scale. The flag word holds the scale in bits 16-23 and the sign in bit 31, every
// other bit zero. Results that do not fit are rounded to fewer decimal places, ties to even; a
// result whose integer part needs more than 96 bits fails with OverflowError.
class Decimal {
 public:
  static constexpr uint32_t ScaleMask = 0x00FF0000;
  static constexpr uint32_t SignMask = 0x80000000;
  static constexpr int MaxScale = 28;
  static constexpr const char* OverflowMessage =
      "Value was either too large or too small for a Decimal.";

  Decimal() = default;
  Decimal(int64_t value);  // NOLINT: integers convert implicitly, as they do to the number types
  // Fails with InvalidArgumentError for a scale above 28.
  Decimal(uint32_t lo, uint32_t mid, uint32_t hi, bool isNegative, int scale);

  // The raw words, unchecked: the only way to make a decimal with a malformed flag word.
  static Decimal FromBits(uint32_t lo, uint32_t mid, uint32_t hi, uint32_t flags);
  // Fails with OverflowError when abs(value) exceeds 2^96 - 1.
  static Decimal FromInteger(const BigInteger& value);
  // Plain invariant text: optional '-', digits, optionally '.' and up to 28 digits. nullopt for
  // anything else or a value that does not fit.
  static std::optional<Decimal> Parse(std::string_view text);

  static const BigInteger& MaxMantissa();

  uint32_t Flags() const { return _flags; }
  uint32_t Lo() const { return _lo; }
  uint32_t Mid() const { return _mid; }
  uint32_t Hi() const { return _hi; }
  bool IsNegative() const { return (_flags & SignMask) != 0; }
  int Scale() const { return static_cast<int>((_flags & ScaleMask) >> 16); }
  bool IsZero() const { return _lo == 0 && _mid == 0 && _hi == 0; }
  // The 96-bit mantissa, without the sign.
  BigInteger Mantissa() const;

  // Truncated toward zero.
  BigInteger ToInteger() const;
  // The nearest double.
  double ToDouble() const;
  // Invariant plain text with every stored decimal place ("2.50", "-0.001").
  std::string ToString() const;

  static Decimal Add(const Decimal& a, const Decimal& b);
  static Decimal Subtract(const Decimal& a, const Decimal& b);
  static Decimal Multiply(const Decimal& a, const Decimal& b);
  // The exact quotient at the smallest scale that holds it, else rounded to as many places as
  // fit. A zero divisor fails with std::overflow_error "Division by zero.".
  static Decimal Divide(const Decimal& a, const Decimal& b);
  // a - t*b with t = a / b truncated; the sign of a.
  static Decimal Remainder(const Decimal& a, const Decimal& b);
  static Decimal Negate(const Decimal& value);
  static Decimal Abs(const Decimal& value);
  static Decimal Truncate(const Decimal& value);
  static int Compare(const Decimal& a, const Decimal& b);

  friend Decimal operator+(const Decimal& a, const Decimal& b) { return Add(a, b); }
  friend Decimal operator-(const Decimal& a, const Decimal& b) { return Subtract(a, b); }
  friend Decimal operator*(const Decimal& a, const Decimal& b) { return Multiply(a, b); }
  friend Decimal operator/(const Decimal& a, const Decimal& b) { return Divide(a, b); }
  friend Decimal operator%(const Decimal& a, const Decimal& b) { return Remainder(a, b); }
  friend Decimal operator-(const Decimal& value) { return Negate(value); }
  friend bool operator==(const Decimal& a, const Decimal& b) { return Compare(a, b) == 0; }
  friend bool operator<(const Decimal& a, const Decimal& b) { return Compare(a, b) < 0; }
  friend bool operator>(const Decimal& a, const Decimal& b) { return Compare(a, b) > 0; }

 private:
  // Builds the decimal nearest to sign * magnitude / 10^scale (scale may exceed 28), rounding
  // away surplus places ties to even.
  static Decimal Fit(bool negative, BigInteger magnitude, int scale);
  static Decimal FromMantissa(bool negative, const BigInteger& mantissa, int scale);

  // The flag word first, as the platform lays a decimal out; DecimalUInt32 relies on it.
  uint32_t _flags = 0;
  uint32_t _hi = 0;
  uint32_t _lo = 0;
  uint32_t _mid = 0;
};

// A decimal overlaid with its flag word, to set a decimal's scale in place. Reading the member
// that was not last written is defined by the compilers this game is built with (GCC, Clang).
union DecimalUInt32 {
  explicit DecimalUInt32(const Decimal& value) : dec(value) {}
  Decimal dec;
  uint32_t flags;
};

}  // namespace tycoon
