#pragma once

// Independent reference results from GMP's own integers and rationals, for the number tests.

#include <gmpxx.h>

#include <cstdint>
#include <random>
#include <string>

#include "numerics/BigInteger.h"
#include "numerics/WholeNumberText.h"

namespace tycoon::testing {

inline mpz_class ToGmp(const BigInteger& value) { return mpz_class(value.str(), 10); }

inline BigInteger FromGmp(const mpz_class& value) {
  return *WholeNumberText::Parse(value.get_str(10));
}

// Random operands of chosen sizes from a fixed seed, so every run checks the same values.
class RandomDigits {
 public:
  explicit RandomDigits(uint64_t seed) : _engine(seed) {}

  // A positive integer of exactly `digits` decimal digits.
  mpz_class Positive(int digits) {
    std::string text(static_cast<size_t>(digits), '0');
    text[0] = static_cast<char>('1' + Below(9));
    for (size_t i = 1; i < text.size(); ++i) text[i] = static_cast<char>('0' + Below(10));
    return mpz_class(text, 10);
  }

  // Mostly short sizes, with a steady share of long ones up to maxDigits.
  int Digits(int maxDigits) {
    const uint64_t pick = Below(4);
    if (pick == 0) return 1 + static_cast<int>(Below(3));
    if (pick == 1) return 1 + static_cast<int>(Below(20));
    return 1 + static_cast<int>(Below(static_cast<uint64_t>(maxDigits)));
  }

  uint64_t Below(uint64_t bound) { return std::uniform_int_distribution<uint64_t>(0, bound - 1)(_engine); }

  bool Coin() { return Below(2) == 0; }

 private:
  std::mt19937_64 _engine;
};

}  // namespace tycoon::testing
