#include "services/MainThreadDispatcher.h"

#include <utility>

#include "engine/FrameLoop.h"

namespace tycoon {

std::mutex MainThreadDispatcher::_instanceLock;
std::shared_ptr<MainThreadDispatcher> MainThreadDispatcher::_instance;

void MainThreadDispatcher::RunOnMainThread(Action action) {
  CurrentOrCreate()->Enqueue(std::move(action));
}

MainThreadQueue& MainThreadDispatcher::Queue() {
  struct Posting final : MainThreadQueue {
    void Post(std::function<void()> action) override { RunOnMainThread(std::move(action)); }
  };
  static Posting queue;
  return queue;
}

void MainThreadDispatcher::AttachTo(FrameLoop& loop, Subscriptions& subscriptions) {
  subscriptions.Add(loop.DispatchPhase, [] { RunPending(); });
}

void MainThreadDispatcher::RunPending() {
  if (std::shared_ptr<MainThreadDispatcher> dispatcher = Current()) dispatcher->Update();
}

bool MainThreadDispatcher::Exists() { return Current() != nullptr; }

void MainThreadDispatcher::DestroyInstance() {
  std::shared_ptr<MainThreadDispatcher> gone;
  {
    std::lock_guard lock(_instanceLock);
    gone = std::move(_instance);
    _instance.reset();
  }
  // `gone` is released here, outside the instance lock: a queued action may own anything.
}

std::shared_ptr<MainThreadDispatcher> MainThreadDispatcher::CurrentOrCreate() {
  std::lock_guard lock(_instanceLock);
  if (!_instance) _instance = std::make_shared<MainThreadDispatcher>();
  return _instance;
}

std::shared_ptr<MainThreadDispatcher> MainThreadDispatcher::Current() {
  std::lock_guard lock(_instanceLock);
  return _instance;
}

void MainThreadDispatcher::Enqueue(Action action) {
  std::lock_guard lock(_lock);
  _executionQueue.push(std::move(action));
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

std::size_t MainThreadDispatcher::QueuedCount() const {
  std::lock_guard lock(_lock);
  return _executionQueue.size();
}

}  // namespace tycoon
