#pragma once

#include <chrono>
#include <string>

#include "engine/FrameLoop.h"
#include "platform/testing/ManualClock.h"
#include "support/RewardClock.h"

namespace tycoon::testing {

// A frame loop whose game seconds follow a manual UTC clock: frames of 1/3 s, the once-a-second
// routines stepping 0.6 s into each UTC second. Something done "at 12:00:00" happens after the
// tick of 11:59:59 and before the tick of 12:00:00.
class TickingClock {
 public:
  // The clock at the tick of `time`, for objects about to start (their first tick); the next
  // tick comes a second later.
  void StartAt(const std::string& time) {
    _nextTick = At(time) + std::chrono::milliseconds(600);
    clock.Set(_nextTick);
    _nextTick += std::chrono::seconds(1);
  }
  // Runs the ticks before `time`, then sets the clock to it.
  void GoTo(const std::string& time) {
    RunUntil(At(time) - std::chrono::seconds(1));
    clock.Set(At(time));
  }
  // Runs one tick per second until the tick of `time` has run.
  void RunUntil(const std::string& time) { RunUntil(At(time)); }
  void RunUntil(UtcTime time) {
    while (_nextTick <= time + std::chrono::milliseconds(600)) Second();
  }
  // One second: three frames, the clock at the tick's time.
  void Second() {
    clock.Set(_nextTick);
    for (int i = 0; i < 3; ++i) loop.Tick(1.0 / 3.0);
    _nextTick += std::chrono::seconds(1);
  }
  // The device clock moved: the next tick comes at `time`.
  void JumpTo(const std::string& time) { _nextTick = At(time) + std::chrono::milliseconds(600); }

  ManualClock clock;
  FrameLoop loop;

 private:
  UtcTime _nextTick = clock.UtcNow();
};

}  // namespace tycoon::testing
