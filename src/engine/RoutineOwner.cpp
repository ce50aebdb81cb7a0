#include "engine/RoutineOwner.h"

#include <algorithm>
#include <utility>

namespace tycoon {

RoutineHandle RoutineOwner::Start(RoutineStep step) {
  RoutineHandle handle = _scheduler->Start(std::move(step));
  // Forget routines that ended by themselves, so that a long run of short routines (one per hand
  // press) does not pile up handles.
  std::erase_if(_handles, [this](RoutineHandle h) { return !_scheduler->IsRunning(h); });
  if (_scheduler->IsRunning(handle)) _handles.push_back(handle);
  return handle;
}

void RoutineOwner::Stop(RoutineHandle handle) {
  _scheduler->Stop(handle);
  std::erase(_handles, handle);
}

void RoutineOwner::StopAll() {
  for (RoutineHandle handle : _handles) _scheduler->Stop(handle);
  _handles.clear();
}

}  // namespace tycoon
