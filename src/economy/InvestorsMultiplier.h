#pragma once

#include <cstdint>

#include "numerics/BigRational.h"

namespace tycoon {

// max(1, investors x their income coefficient): what every mine's income is multiplied by. A
// revision counts its changes, so that a mine can keep its last product and make it again only
// when the multiplier or its own income has changed.
class InvestorsMultiplier {
 public:
  // A mine's income after the multiplier, kept by the mine between payments.
  struct Kept {
    BigRational income;
    std::uint64_t multiplierRevision = 0;
    BigRational paid;
  };

  void SetIncomeCoefficient(BigRational coefficient) { _incomeCoefficient = std::move(coefficient); }
  const BigRational& IncomeCoefficient() const { return _incomeCoefficient; }

  void Update(const BigRational& investors);

  const BigRational& Value() const { return _value; }
  bool IsOne() const { return _isOne; }

  // income x the multiplier, from kept when neither has changed since it was made.
  const BigRational& Apply(const BigRational& income, Kept& kept) const;

 private:
  BigRational _incomeCoefficient;
  BigRational _value;
  bool _isOne = true;
  std::uint64_t _revision = 0;
};

}  // namespace tycoon
