/*
 * Runs one frame per Tick: timed routines first, then the dispatch, update and end-of-frame
 * events, in that order. An exception is caught where it arises, so the later phases still run.
 * Failing subscribers are remembered between frames, which lets a repeated failure be logged once
 * at its start and summed up when it ends.
 */
#include "engine/FrameLoop.h"

#include <algorithm>
#include <string>

#include "engine/Log.h"

namespace tycoon {
namespace {

// Rethrowing is the way to reach the type and text held by an exception_ptr.
std::string Describe(const std::exception_ptr& error) {
  try {
    std::rethrow_exception(error);
  } catch (const std::exception& e) {
    return std::string(": ") + e.what();
  } catch (...) {
    return " with an exception that is not a std::exception";
  }
}

std::string FailedLine(long long frame, const char* what, const std::exception_ptr& error) {
  return std::string("Frame ") + std::to_string(frame) + ": " + what + " failed" + Describe(error);
}

}  // namespace

const char* FrameLoop::NameOf(Phase phase) {
  switch (phase) {
    case Phase::Dispatch: return "a main-thread action";
    case Phase::Update: return "the update of a frame-driven behaviour";
    case Phase::EndOfFrame: break;
  }
  return "the end of the frame (the save's commit)";
}

void FrameLoop::Failed(Phase phase, EventHandle subscriber, const std::exception_ptr& error) {
  // An existing run keeps its first frame, as try_emplace leaves the entry alone; just the last
  // frame moves on.
  const auto [run, first] =
      _failing.try_emplace(Subscriber{phase, subscriber.id}, FailureRun{_frameCount, _frameCount});
  run->second.lastFrame = _frameCount;
  // Once per run of failures: a handler that throws every frame must not flood the log.
  if (first) Log::Error(FailedLine(_frameCount, NameOf(phase), error));
}

void FrameLoop::EndCleanRuns(Phase phase) {
  for (auto it = _failing.begin(); it != _failing.end();) {
    // Entries of other phases are skipped because those phases may not have run yet this frame. A
    // subscriber that has gone away also ends its run here, since nothing renews its last frame.
    if (it->first.first != phase || it->second.lastFrame == _frameCount) {
      ++it;
      continue;
    }
    // Failures in frames 10 to 12 and a clean frame 13 give 12 - 10 + 1 = 3. A run of one frame
    // ends silently, its error being logged already.
    const long long frames = it->second.lastFrame - it->second.firstFrame + 1;
    if (frames > 1) {
      Log::Warning(std::string("Frame ") + std::to_string(_frameCount) + ": " +
                   NameOf(phase) + " had failed in " + std::to_string(frames) +
                   " frames in a row, from frame " + std::to_string(it->second.firstFrame));
    }
    it = _failing.erase(it);
  }
}

template <typename... Args>
void FrameLoop::RunPhase(Phase phase, Event<Args...>& event, Args... args) {
  event.RaiseEach(
      [this, phase](EventHandle subscriber, const std::exception_ptr& error) {
        Failed(phase, subscriber, error);
      },
      args...);
  // Must follow the raise, which brings the last frame of those still failing up to date.
  if (!_failing.empty()) EndCleanRuns(phase);
}

void FrameLoop::Tick(double realDeltaSeconds) {
  // A negative delta becomes 0, so routine time never runs backwards, and a long stall counts as
  // _maxDelta at most.
  _deltaTime = std::clamp(realDeltaSeconds, 0.0, _maxDelta);
  ++_frameCount;
  _routines.AdvanceTo(_routines.Now() + _deltaTime);
  // A routine that throws is stopped by the scheduler, so it cannot fail again.
  try {
    _routines.RunDue();
  } catch (...) {
    Log::Error(FailedLine(_frameCount, "a timed routine", std::current_exception()));
  }
  RunPhase(Phase::Dispatch, DispatchPhase);
  RunPhase(Phase::Update, UpdatePhase, _deltaTime);
  RunPhase(Phase::EndOfFrame, EndOfFramePhase);
}

}  // namespace tycoon
