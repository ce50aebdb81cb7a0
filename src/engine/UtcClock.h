#pragma once

#include <chrono>

namespace tycoon {

// UTC wall-clock time to the millisecond; fractions below that never matter to the game.
using UtcTime = std::chrono::time_point<std::chrono::system_clock, std::chrono::milliseconds>;

// The current UTC time: the system clock in the game, a manual clock in tests, a virtual clock
// that follows game time in the simulator.
class UtcClock {
 public:
  virtual ~UtcClock() = default;
  virtual UtcTime UtcNow() const = 0;
};

}  // namespace tycoon
