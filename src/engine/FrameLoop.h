#pragma once

#include <cstdint>
#include <exception>
#include <map>
#include <utility>

#include "engine/Event.h"
#include "engine/RoutineScheduler.h"

namespace tycoon {

// Drives the game one frame at a time. Per frame: advance game time by the real delta (capped),
// run the timed routines that are due, run the main-thread work, step the frame-driven
// behaviours, then end the frame (the store commits there). The program brings the page up to
// date after the frame: the renderer may have to stop the game, which nothing inside a frame may
// do.
//
// An exception is caught per subscriber (per routine for the routines): it is logged as an error
// naming the phase, and every other subscriber of the phase, the later phases and the commit
// still run; nothing leaves Tick. A subscriber that fails frame after frame is logged once when
// it starts failing and once, with the count, when it runs cleanly again (or is gone).
class FrameLoop {
 public:
  static constexpr double DefaultMaxDelta = 1.0 / 3.0;

  RoutineScheduler& Routines() { return _routines; }
  double Time() const { return _routines.Now(); }
  double DeltaTime() const { return _deltaTime; }
  long long FrameCount() const { return _frameCount; }

  // The cap keeps one slow frame (or a tab coming back) from jumping game time ahead.
  double MaxDelta() const { return _maxDelta; }
  void SetMaxDelta(double maxDelta) { _maxDelta = maxDelta; }

  void Tick(double realDeltaSeconds);

  Event<> DispatchPhase;       // main-thread queue
  Event<double> UpdatePhase;   // frame-driven behaviours, with the frame's delta
  Event<> EndOfFramePhase;     // commit saved state

 private:
  enum class Phase { Dispatch, Update, EndOfFrame };
  struct FailureRun {
    long long firstFrame;
    long long lastFrame;
  };
  using Subscriber = std::pair<Phase, std::uint64_t>;

  static const char* NameOf(Phase phase);
  void Failed(Phase phase, EventHandle subscriber, const std::exception_ptr& error);
  // Ends the runs of the phase's subscribers that did not fail in this frame.
  void EndCleanRuns(Phase phase);
  template <typename... Args>
  void RunPhase(Phase phase, Event<Args...>& event, Args... args);

  RoutineScheduler _routines;
  double _maxDelta = DefaultMaxDelta;
  double _deltaTime = 0.0;
  long long _frameCount = 0;
  std::map<Subscriber, FailureRun> _failing;
};

}  // namespace tycoon
