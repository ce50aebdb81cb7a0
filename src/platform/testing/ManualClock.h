/*
 * Gives tests a time that stands still between calls to Set and Advance.
 */
#pragma once

#include "engine/UtcClock.h"

namespace tycoon {

// A clock that moves only when told to.
class ManualClock final : public UtcClock {
 public:
  explicit ManualClock(UtcTime start = UtcTime{std::chrono::milliseconds{1'700'000'000'000}})
      : _now(start) {}

  UtcTime UtcNow() const override { return _now; }
  void Set(UtcTime now) { _now = now; }
  template <typename Rep, typename Period>
  void Advance(std::chrono::duration<Rep, Period> by) {
    // The cast drops any part below a millisecond, so 1500 microseconds move the clock by 1 ms; a
    // negative duration moves it back.
    _now += std::chrono::duration_cast<std::chrono::milliseconds>(by);
  }

 private:
  UtcTime _now;
};

}  // namespace tycoon
