#pragma once

#include <chrono>

#include "engine/FrameLoop.h"
#include "engine/UtcClock.h"

namespace tycoon {

// UTC time that follows the frame loop's game time from a chosen start, so that a simulated day
// passes in seconds and the saved times stay consistent with it.
class VirtualClock final : public UtcClock {
 public:
  VirtualClock(UtcTime start, const FrameLoop& loop) : _start(start), _loop(loop) {}

  UtcTime UtcNow() const override {
    return _start + std::chrono::milliseconds(static_cast<long long>(_loop.Time() * 1000.0));
  }

 private:
  UtcTime _start;
  const FrameLoop& _loop;
};

}  // namespace tycoon
