#include "engine/RoutineScheduler.h"

#include <algorithm>
#include <exception>
#include <iterator>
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
  const double at = _now + std::max(0.0, *wait);
  if (!_due.empty() && std::prev(_due.end())->first == at) {
    std::prev(_due.end())->second.push_back(id);
    return;
  }
  auto it = _due.find(at);
  if (it == _due.end()) {
    if (_spare.empty()) {
      it = _due.emplace(at, std::vector<std::uint64_t>()).first;
    } else {
      DueTimes::node_type node = std::move(_spare.back());
      _spare.pop_back();
      node.key() = at;
      it = _due.insert(std::move(node)).position;
    }
  }
  it->second.push_back(id);
}

void RoutineScheduler::RunDue() {
  // Take this frame's batch first: whatever a step schedules belongs to a later frame. The batch
  // runs by the time each wait ended, then in the order the routines were started.
  _batch.clear();
  while (!_due.empty() && _due.begin()->first <= _now + TimeTolerance) {
    DueTimes::node_type node = _due.extract(_due.begin());
    std::vector<std::uint64_t>& ids = node.mapped();
    if (!std::is_sorted(ids.begin(), ids.end())) std::sort(ids.begin(), ids.end());
    _batch.insert(_batch.end(), ids.begin(), ids.end());
    ids.clear();
    _spare.push_back(std::move(node));
  }
  // A step that throws stops its routine; the others due this frame still run, and the first
  // error goes on to the caller once they have.
  std::exception_ptr failure;
  for (const std::uint64_t id : _batch) {
    auto it = _routines.find(id);
    if (it == _routines.end()) continue;  // stopped while waiting
    const std::shared_ptr<RoutineStep> step = it->second;
    RoutineWait wait;
    try {
      wait = (*step)();
    } catch (...) {
      _routines.erase(id);
      if (!failure) failure = std::current_exception();
      continue;
    }
    Schedule(id, wait);
  }
  if (failure) std::rethrow_exception(failure);
}

}  // namespace tycoon
