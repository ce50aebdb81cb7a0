#pragma once

#include <chrono>
#include <cmath>

#include "engine/FrameLoop.h"
#include "engine/UtcClock.h"

namespace tycoon {

// UTC time that follows the frame loop's game time from a chosen start, so that a simulated day
// passes in seconds and the saved times stay consistent with it.
class VirtualClock final : public UtcClock {
 public:
  VirtualClock(UtcTime start, const FrameLoop& loop) : _start(start), _loop(loop) {}

  UtcTime UtcNow() const override {
    // Rounded: game time summed from thirds of a second may end a hair below a whole second.
    return _start + std::chrono::milliseconds(std::llround(_loop.Time() * 1000.0));
  }

 private:
  UtcTime _start;
  const FrameLoop& _loop;
};

}  // namespace tycoon
