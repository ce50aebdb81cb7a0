#include "engine/RoutineScheduler.h"

#include <algorithm>
#include <exception>
#include <utility>

namespace tycoon {

RoutineHandle RoutineScheduler::Start(RoutineStep step) {
  const std::uint64_t id = ++_lastId;
  auto shared = std::make_shared<RoutineStep>(std::move(step));
  _routines.emplace(id, shared);
  Schedule(id, (*shared)());
  return RoutineHandle{id};
}

void RoutineScheduler::Stop(RoutineHandle handle) { _routines.erase(handle.id); }

bool RoutineScheduler::IsRunning(RoutineHandle handle) const {
  return _routines.count(handle.id) != 0;
}

void RoutineScheduler::AdvanceTo(double now) { _now = std::max(_now, now); }

void RoutineScheduler::Schedule(std::uint64_t id, RoutineWait wait) {
  if (!wait) {
    _routines.erase(id);
    return;
  }
  if (_routines.count(id) == 0) return;  // stopped itself during the step
  _queue.push(Due{_now + std::max(0.0, *wait), id});
}

void RoutineScheduler::RunDue() {
  // Take this frame's batch first: whatever a step schedules belongs to a later frame.
  _batch.clear();
  while (!_queue.empty() && _queue.top().at <= _now + TimeTolerance) {
    _batch.push_back(_queue.top());
    _queue.pop();
  }
  // A step that throws stops its routine; the others due this frame still run, and the first
  // error goes on to the caller once they have.
  std::exception_ptr failure;
  for (const Due& due : _batch) {
    auto it = _routines.find(due.id);
    if (it == _routines.end()) continue;  // stopped while waiting
    const std::shared_ptr<RoutineStep> step = it->second;
    RoutineWait wait;
    try {
      wait = (*step)();
    } catch (...) {
      _routines.erase(due.id);
      if (!failure) failure = std::current_exception();
      continue;
    }
    Schedule(due.id, wait);
  }
  if (failure) std::rethrow_exception(failure);
}

}  // namespace tycoon
