#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

namespace tycoon {

// What a routine's step asks for: wait this many game seconds before the next step, or stop.
using RoutineWait = std::optional<double>;
using RoutineStep = std::function<RoutineWait()>;

struct RoutineHandle {
  std::uint64_t id = 0;
  explicit operator bool() const { return id != 0; }
  friend bool operator==(RoutineHandle, RoutineHandle) = default;
};

// Runs timed routines against game time. A routine runs its first step when started; each wait
// ends at the first frame whose game time reaches its end, and the next wait counts from that
// frame. A routine steps at most once per frame, so a wait of 0 means "next frame".
class RoutineScheduler {
 public:
  // Game time may drift by float rounding (three frames of 1/3 s); a wait this close to its end
  // counts as over.
  static constexpr double TimeTolerance = 1e-9;

  double Now() const { return _now; }

  // A routine started here runs until it stops itself or is stopped: keep the handle, or start
  // it through a RoutineOwner (engine/RoutineOwner.h).
  [[nodiscard]] RoutineHandle Start(RoutineStep step);
  void Stop(RoutineHandle handle);
  bool IsRunning(RoutineHandle handle) const;
  std::size_t RunningCount() const { return _routines.size(); }

  // Called by the frame loop once per frame, after game time has advanced. A step that throws
  // stops its routine; the other routines due still run, then the first error is rethrown.
  void AdvanceTo(double now);
  void RunDue();

 private:
  void Schedule(std::uint64_t id, RoutineWait wait);

  double _now = 0.0;
  std::uint64_t _lastId = 0;
  // Shared so that a step keeps its own state (a mutable lambda) and stays alive while it runs,
  // even if it stops itself or starts others.
  std::unordered_map<std::uint64_t, std::shared_ptr<RoutineStep>> _routines;
  // The routines waiting, by the time their wait ends, each time's in the order they were
  // scheduled: most routines wait a whole second, so a frame's steps share one or two times, and
  // a frame takes them without a heap's reordering.
  using DueTimes = std::map<double, std::vector<std::uint64_t>>;
  DueTimes _due;
  // Times already taken, kept with their storage for the next ones.
  std::vector<DueTimes::node_type> _spare;
  std::vector<std::uint64_t> _batch;
};

}  // namespace tycoon

// Whoever starts routines owns them.
#include "engine/RoutineOwner.h"  // IWYU pragma: export
