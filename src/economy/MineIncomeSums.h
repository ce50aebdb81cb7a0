#pragma once

#include <cstdint>
#include <vector>

#include "numerics/BigRational.h"

namespace tycoon {

class Mine;

// The income per second of every mine saved as open, and of those also automated, summed again
// only after a mine has said its income, or its open or automated flag, changed.
class MineIncomeSums {
 public:
  void SetMines(std::vector<Mine*> mines) {
    _mines = std::move(mines);
    ++_revision;
  }
  const std::vector<Mine*>& Mines() const { return _mines; }

  void OnMineIncomeChanged() { ++_revision; }

  const BigRational& Sum(bool automatedOnly) const;

 private:
  struct Cached {
    std::uint64_t revision = 0;
    bool valid = false;
    BigRational sum;
  };

  std::vector<Mine*> _mines;
  std::uint64_t _revision = 0;
  mutable Cached _open;
  mutable Cached _automated;
};

}  // namespace tycoon
