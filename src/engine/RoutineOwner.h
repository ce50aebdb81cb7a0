#pragma once

#include <cstddef>
#include <vector>

#include "engine/RoutineScheduler.h"

namespace tycoon {

// The routines one object started; they stop when it goes away or when it stops them (a view
// that is hidden). The owner must go away before the scheduler.
//
//   class Deposit {
//     Deposit(RoutineScheduler& routines) : _routines(routines) {}
//     void Start() { _routines.Start([this]() -> RoutineWait { SaveStartTime(); return 1.0; }); }
//     RoutineOwner _routines;
//   };
class RoutineOwner {
 public:
  explicit RoutineOwner(RoutineScheduler& scheduler) : _scheduler(&scheduler) {}
  RoutineOwner(const RoutineOwner&) = delete;
  RoutineOwner& operator=(const RoutineOwner&) = delete;
  ~RoutineOwner() { StopAll(); }

  // The handle is only needed to stop this one routine early; the owner keeps it either way.
  RoutineHandle Start(RoutineStep step);
  void Stop(RoutineHandle handle);
  void StopAll();
  // Handles kept: the routines still running, and any that ended since the last Start.
  std::size_t HandleCount() const { return _handles.size(); }
  RoutineScheduler& Scheduler() const { return *_scheduler; }

 private:
  RoutineScheduler* _scheduler;
  std::vector<RoutineHandle> _handles;
};

}  // namespace tycoon
