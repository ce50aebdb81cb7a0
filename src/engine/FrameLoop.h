#pragma once

#include "engine/Event.h"
#include "engine/RoutineScheduler.h"

namespace tycoon {

// Drives the game one frame at a time. Per frame: advance game time by the real delta (capped),
// run the timed routines that are due, run the main-thread work, step the frame-driven
// behaviours, let the renderer catch up, then end the frame (the store commits there). An
// exception that escapes a phase is logged as an error naming the phase, and the frame goes on
// to its next phase and its commit; nothing leaves Tick.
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
  Event<> RenderPhase;         // bring the page up to date
  Event<> EndOfFramePhase;     // commit saved state

 private:
  RoutineScheduler _routines;
  double _maxDelta = DefaultMaxDelta;
  double _deltaTime = 0.0;
  long long _frameCount = 0;
};

}  // namespace tycoon
