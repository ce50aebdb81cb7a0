#include "engine/FrameLoop.h"

#include <algorithm>
#include <exception>
#include <string>

#include "engine/Log.h"

namespace tycoon {
namespace {

// Runs one phase of the frame. What escapes it is logged with the phase's name and the frame
// goes on: a phase that throws must not cost the frame its commit, and in the browser an
// exception that left the loop would stop the game for good.
template <typename F>
void RunPhase(const char* phase, long long frame, F&& run) {
  try {
    run();
  } catch (const std::exception& error) {
    Log::Error(std::string("Frame ") + std::to_string(frame) + ": " + phase + " failed: " +
               error.what());
  } catch (...) {
    Log::Error(std::string("Frame ") + std::to_string(frame) + ": " + phase +
               " failed with an exception that is not a std::exception");
  }
}

}  // namespace

void FrameLoop::Tick(double realDeltaSeconds) {
  _deltaTime = std::clamp(realDeltaSeconds, 0.0, _maxDelta);
  ++_frameCount;
  _routines.AdvanceTo(_routines.Now() + _deltaTime);
  RunPhase("a timed routine", _frameCount, [this] { _routines.RunDue(); });
  RunPhase("a main-thread action", _frameCount, [this] { DispatchPhase.Raise(); });
  RunPhase("the update of a frame-driven behaviour", _frameCount,
           [this] { UpdatePhase.Raise(_deltaTime); });
  RunPhase("the render", _frameCount, [this] { RenderPhase.Raise(); });
  RunPhase("the end of the frame (the save's commit)", _frameCount,
           [this] { EndOfFramePhase.Raise(); });
}

}  // namespace tycoon
