// The four operations, += and the order of BigRational against Boost's own rationals: the bytes
// give two operands, each either built by the game's arithmetic (canonical) or as a plain
// numerator/denominator pair, with either sign, and a small factor of up to four bytes over up
// to four bytes. Every result must be the canonical form of the exact value, whichever road
// computed it, and the products by a prepared factor those of the factor's value.

#include <cstddef>
#include <cstdint>

#include <boost/multiprecision/cpp_int.hpp>

#include "numerics/BigRational.h"
#include "numerics/PreparedFactor.h"

using tycoon::BigInteger;
using tycoon::BigRational;
using tycoon::PreparedFactor;
using Exact = boost::multiprecision::cpp_rational;
using ExactInteger = boost::multiprecision::cpp_int;

namespace {

uint8_t TakeByte(const uint8_t*& data, size_t& size) {
  if (size == 0) return 0;
  const uint8_t b = *data;
  ++data;
  --size;
  return b;
}

// The next length byte picks how many bytes (base-256 digits) make the integer.
ExactInteger Take(const uint8_t*& data, size_t& size) {
  ExactInteger value = 0;
  for (size_t count = TakeByte(data, size) % 96; count > 0 && size > 0; --count) {
    value = value * 256 + TakeByte(data, size);
  }
  return value;
}

BigInteger Ours(const ExactInteger& value) {
  BigInteger result = 0;
  ExactInteger rest = abs(value);
  BigInteger scale = 1;
  while (rest != 0) {
    result += scale * static_cast<unsigned>(rest % 65536);
    scale *= 65536;
    rest /= 65536;
  }
  return value < 0 ? BigInteger(-result) : result;
}

ExactInteger Theirs(const BigInteger& value) {
  ExactInteger result = 0;
  BigInteger rest = abs(value);
  ExactInteger scale = 1;
  while (!rest.is_zero()) {
    result += scale * static_cast<unsigned>(rest % 65536);
    scale *= 65536;
    rest /= 65536;
  }
  return value.sign() < 0 ? ExactInteger(-result) : result;
}

// Up to four bytes, so that factors reach past the machine-word limits of the small ones.
ExactInteger TakeShort(const uint8_t*& data, size_t& size) {
  ExactInteger value = 0;
  for (size_t count = TakeByte(data, size) % 5; count > 0 && size > 0; --count) {
    value = value * 256 + TakeByte(data, size);
  }
  return value;
}

struct Operand {
  BigRational value;
  Exact exact;
  bool canonical;
};

Operand Next(const uint8_t*& data, size_t& size) {
  const uint8_t kind = TakeByte(data, size);
  const ExactInteger whole = Take(data, size);
  const ExactInteger numerator = Take(data, size);
  const ExactInteger denominator = Take(data, size) + 1;
  const bool negative = (kind & 1) != 0;
  if ((kind & 2) != 0) {
    // A pair as built from a numerator and a denominator: not reduced, whole part 0.
    const ExactInteger n = negative ? ExactInteger(-numerator) : numerator;
    return {BigRational(Ours(n), Ours(denominator)), Exact(n, denominator), false};
  }
  // Canonical: a sum made by the game's own arithmetic.
  const ExactInteger w = negative ? ExactInteger(-whole) : whole;
  const BigRational value = BigRational(Ours(w)) + BigRational(Ours(numerator), Ours(denominator));
  return {value, Exact(w) + Exact(numerator, denominator), true};
}

// Whole part truncated toward zero, the rest proper and in lowest terms, the sign on the whole
// part (or on the numerator below 1); a zero is only checked to be zero.
void ExpectCanonical(const BigRational& r, const Exact& value) {
  if (value == 0) {
    if (!r.IsZero() || !r.WholePart().is_zero()) __builtin_trap();
    return;
  }
  const ExactInteger whole = numerator(value) / denominator(value);  // truncated
  Exact rest = value - Exact(whole);
  if (whole != 0) rest = abs(rest);
  if (Theirs(r.WholePart()) != whole) __builtin_trap();
  if (rest == 0) {
    if (!r.FractionalPart().Numerator().is_zero() || r.FractionalPart().Denominator() != 1) {
      __builtin_trap();
    }
    return;
  }
  if (Theirs(r.FractionalPart().Numerator()) != numerator(rest) ||
      Theirs(r.FractionalPart().Denominator()) != denominator(rest)) {
    __builtin_trap();
  }
}

bool SameParts(const BigRational& a, const BigRational& b) {
  return a.WholePart() == b.WholePart() &&
         a.FractionalPart().Numerator() == b.FractionalPart().Numerator() &&
         a.FractionalPart().Denominator() == b.FractionalPart().Denominator();
}

// value times factor, prepared: new, over other storage, and in place, each as Multiply has it.
void ExpectPreparedProducts(const BigRational& value, const BigRational& factor,
                            const Exact& exact) {
  const BigRational expected = BigRational::Multiply(value, factor);
  ExpectCanonical(expected, exact);
  const PreparedFactor prepared(factor);
  if (!SameParts(value * prepared, expected)) __builtin_trap();
  BigRational over = factor;
  BigRational::MultiplyInto(over, value, prepared);
  if (!SameParts(over, expected)) __builtin_trap();
  BigRational inPlace = value;
  inPlace *= prepared;
  if (!SameParts(inPlace, expected)) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const Operand a = Next(data, size);
  const Operand b = Next(data, size);
  const uint8_t signs = TakeByte(data, size);
  const ExactInteger top = TakeShort(data, size);
  const ExactInteger bottom = TakeShort(data, size) + 1;
  const ExactInteger n = (signs & 1) != 0 ? ExactInteger(-top) : top;
  const BigRational small = (signs & 2) != 0 ? BigRational(Ours(n), Ours(bottom))
                                             : BigRational::Reduce(BigRational(Ours(n), Ours(bottom)));
  ExpectPreparedProducts(a.value, small, a.exact * Exact(n, bottom));
  ExpectPreparedProducts(a.value, b.value, a.exact * b.exact);
  if (a.canonical) ExpectCanonical(a.value, a.exact);
  ExpectCanonical(BigRational::Add(a.value, b.value), a.exact + b.exact);
  ExpectCanonical(BigRational::Subtract(a.value, b.value), a.exact - b.exact);
  ExpectCanonical(BigRational::Multiply(a.value, b.value), a.exact * b.exact);
  if (b.exact != 0) ExpectCanonical(BigRational::Divide(a.value, b.value), a.exact / b.exact);
  BigRational sum = a.value;
  sum += b.value;
  ExpectCanonical(sum, a.exact + b.exact);
  const int order = BigRational::Compare(a.value, b.value);
  const int expected = a.exact < b.exact ? -1 : (a.exact > b.exact ? 1 : 0);
  if ((order > 0) - (order < 0) != expected) __builtin_trap();
  return 0;
}
