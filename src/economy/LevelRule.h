#pragma once

#include <cstdint>

#include "numerics/BigRational.h"
#include "numerics/PreparedFactor.h"

namespace tycoon {

// What one level purchase does to a mine, apart from paying: the mine applies it to itself, and
// a price preview of several levels applies it to a copy, so that both follow one rule.
//
//   LevelRule::State state{level, duration, income, step, price};
//   const BigRational paid = state.price;
//   LevelRule::Apply(state, coefficient, isFirstMine);  // state is now one level higher
class LevelRule {
 public:
  struct State {
    std::int32_t level = 1;
    std::int32_t duration = 0;
    BigRational income;
    BigRational step;
    BigRational price;  // of the next level
  };
  // Which parts besides income, price and level changed, for what the mine saves.
  struct Changed {
    bool duration = false;
    bool step = false;
  };

  // Up to this level a first mine's next price comes from a fixed table of small prices.
  static constexpr std::int32_t LastTableLevel = 16;
  // Every such level halves the cycle, or doubles income and step once it has reached zero.
  static constexpr std::int32_t MilestoneEvery = 25;

  // The price grows by the coefficient, prepared once per mine: a purchase of many levels
  // applies it at every one.
  static Changed Apply(State& state, const PreparedFactor& coefficient, bool isFirstMine);
  // The income per second the state earns: income over the cycle, a cycle of 0 or 1 s paying
  // its income each second.
  static BigRational IncomePerSecond(const State& state);
};

}  // namespace tycoon
