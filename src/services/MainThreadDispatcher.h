#pragma once

#include <cstddef>
#include <functional>
#include <mutex>
#include <queue>

#include "engine/MainThreadQueue.h"
#include "engine/Subscriptions.h"

namespace tycoon {

class FrameLoop;

// Carries work from any thread to the main thread: actions posted with Post run on the main
// thread, oldest first, at the next per-frame run. The only hand-off of work between threads in
// the game (ad rewards come through here). The game holds one for as long as its services run;
// whoever posts is handed it as a MainThreadQueue and must be gone before it.
//
//   MainThreadDispatcher dispatcher;
//   dispatcher.AttachTo(loop, subscriptions);   // runs in the dispatch phase of every frame
//   sdkThread: dispatcher.Post([] { ... });     // runs at the next frame, on the main thread
class MainThreadDispatcher final : public MainThreadQueue {
 public:
  using Action = std::function<void()>;

  MainThreadDispatcher() = default;
  // Queued actions are dropped unrun.
  ~MainThreadDispatcher() override;
  MainThreadDispatcher(const MainThreadDispatcher&) = delete;
  MainThreadDispatcher& operator=(const MainThreadDispatcher&) = delete;

  // Posts an action from any thread.
  void Post(Action action) override;

  // Runs the per-frame pass in the frame loop's dispatch phase, for as long as the holder keeps
  // the subscription.
  void AttachTo(FrameLoop& loop, Subscriptions& subscriptions);

  // The per-frame run: every posted action, oldest first, under the queue's lock. The lock is
  // re-entrant, so an action that posts another one on the main thread gets it run in the same
  // pass; a post from another thread waits for the pass to end and runs in the next one. An
  // action that throws ends the pass: the error goes on to the frame loop, which logs it, and
  // the actions behind it stay queued for the next pass.
  void Update();

  // Drops every queued action unrun (the game stopping); they are released outside the lock,
  // since a queued action may own anything.
  void Clear();

  std::size_t QueuedCount() const;

 private:
  mutable std::recursive_mutex _lock;  // taken for every touch of the queue
  std::queue<Action> _executionQueue;
};

}  // namespace tycoon
