#pragma once

#include "engine/UtcClock.h"

namespace tycoon::testing {

// Lends a game a clock the test keeps, so that time can pass between two runs of the game.
class BorrowedClock final : public UtcClock {
 public:
  explicit BorrowedClock(const UtcClock& clock) : _clock(clock) {}
  UtcTime UtcNow() const override { return _clock.UtcNow(); }

 private:
  const UtcClock& _clock;
};

}  // namespace tycoon::testing
