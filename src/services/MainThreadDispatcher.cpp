#include "services/MainThreadDispatcher.h"

#include <utility>

#include "engine/FrameLoop.h"

namespace tycoon {

MainThreadDispatcher::~MainThreadDispatcher() { Clear(); }

void MainThreadDispatcher::Post(Action action) {
  std::lock_guard lock(_lock);
  _executionQueue.push(std::move(action));
}

void MainThreadDispatcher::AttachTo(FrameLoop& loop, Subscriptions& subscriptions) {
  subscriptions.Add(loop.DispatchPhase, [this] { Update(); });
}

void MainThreadDispatcher::Update() {
  std::lock_guard lock(_lock);
  while (!_executionQueue.empty()) {
    // Taken off before it runs: an action that throws is not run again.
    Action action = std::move(_executionQueue.front());
    _executionQueue.pop();
    action();
  }
}

void MainThreadDispatcher::Clear() {
  std::queue<Action> gone;
  {
    std::lock_guard lock(_lock);
    std::swap(gone, _executionQueue);
  }
  // `gone` is released here, outside the lock.
}

std::size_t MainThreadDispatcher::QueuedCount() const {
  std::lock_guard lock(_lock);
  return _executionQueue.size();
}

}  // namespace tycoon
