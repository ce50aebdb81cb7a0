#pragma once

#include <chrono>
#include <cmath>

#include "engine/FrameLoop.h"
#include "engine/UtcClock.h"

namespace tycoon {

// UTC time that follows a frame loop's game time from a chosen start, so that a simulated day
// passes in seconds and the saved times stay consistent with it. The loop is the game's, made
// after the clock: until it is followed the clock stands at the start.
class VirtualClock final : public UtcClock {
 public:
  explicit VirtualClock(UtcTime start) : _start(start) {}

  void Follow(const FrameLoop& loop) { _loop = &loop; }

  UtcTime UtcNow() const override {
    if (!_loop) return _start;
    // Rounded: game time summed from thirds of a second may end a hair below a whole second.
    return _start + std::chrono::milliseconds(std::llround(_loop->Time() * 1000.0));
  }

 private:
  UtcTime _start;
  const FrameLoop* _loop = nullptr;
};

}  // namespace tycoon
