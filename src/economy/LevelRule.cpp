/*
 * Moves a mine's state one level up and derives what it earns per second. Apply takes one of two
 * routes to the new income and price, then raises the level; IncomePerSecond reads such a state
 * without changing it.
 */
#include "economy/LevelRule.h"

#include <array>
#include <cstddef>

namespace tycoon {
namespace {

// New price of the next level after a purchase at level L (0 to 16) of a first mine.
constexpr std::array<std::int32_t, LevelRule::LastTableLevel + 1> FirstMinePrices = {
    5, 5, 6, 6, 7, 7, 8, 8, 9, 9, 10, 11, 12, 12, 13, 14, 15};

}  // namespace

LevelRule::Changed LevelRule::Apply(State& state, const PreparedFactor& coefficient,
                                    bool isFirstMine) {
  Changed changed;
  if (isFirstMine && state.level >= 0 && state.level <= LastTableLevel) {
    state.income = state.income + state.step;
    state.price = BigRational(FirstMinePrices[static_cast<std::size_t>(state.level)]);
  } else {
    bool addStep = true;
    // Tests the level being reached: 24 becomes 25, a milestone. Integer halving takes a 5 s cycle
    // through 2 and 1 to 0.
    if ((static_cast<std::int64_t>(state.level) + 1) % MilestoneEvery == 0) {
      if (state.duration > 0) {
        state.duration = state.duration / 2;
        changed.duration = true;
      } else {
        // Income 100 with step 4 becomes 208 and step 8; this level's step is already in.
        state.income = (state.income + state.step) * BigRational(2);
        state.step = state.step * BigRational(2);
        changed.step = true;
        addStep = false;
      }
    }
    if (addStep) state.income = state.income + state.step;
    state.price *= coefficient;
  }
  state.level = state.level + 1;
  return changed;
}

BigRational LevelRule::IncomePerSecond(const State& state) {
  if (state.duration == 0 || state.duration == 1) return state.income;
  return state.income / BigRational(state.duration);
}

}  // namespace tycoon
