#pragma once

#include <cstdint>

#include "numerics/BigRational.h"

namespace tycoon {

// A factor that many amounts are multiplied by (a level's price factor, an income multiplier),
// prepared once: a small one keeps its value in lowest terms as two machine words, so that each
// product is a few short passes over the amount into storage that is reused. The products are
// those of its value, part for part.
class PreparedFactor {
 public:
  // 1.
  PreparedFactor();
  explicit PreparedFactor(const BigRational& value);

  const BigRational& Value() const { return _value; }

 private:
  friend class BigRational;
  friend BigRational operator*(const BigRational& value, const PreparedFactor& factor);

  BigRational _value;
  // Its improper fraction in lowest terms, both parts below 2^32, when it has one and is not 0.
  bool _small = false;
  bool _negative = false;
  std::uint64_t _numerator = 1;
  std::uint64_t _denominator = 1;
};

}  // namespace tycoon
