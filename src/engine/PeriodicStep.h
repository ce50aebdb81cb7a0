#pragma once

#include <functional>
#include <utility>

#include "engine/RoutineScheduler.h"

namespace tycoon {

// A routine's step that first waits for the next frame, when every object of the scene has
// started, and from then on runs `count` once every `period` game seconds.
inline RoutineStep EveryPeriodFromNextFrame(double period, std::function<void()> count) {
  return [period, count = std::move(count), first = true]() mutable -> RoutineWait {
    if (first) {
      first = false;
      return 0.0;
    }
    count();
    return period;
  };
}

}  // namespace tycoon
