#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <queue>

#include "engine/MainThreadQueue.h"
#include "engine/Subscriptions.h"

namespace tycoon {

class FrameLoop;

// Carries work from any thread to the main thread: actions posted with RunOnMainThread run on
// the main thread, oldest first, at the next per-frame run. The only hand-off of work between
// threads in the game (ad rewards come through here).
class MainThreadDispatcher {
 public:
  using Action = std::function<void()>;

  // Posts an action from any thread; creates the dispatcher on the first post.
  static void RunOnMainThread(Action action);
  // RunOnMainThread behind the engine's interface, for objects that must not know this class.
  static MainThreadQueue& Queue();

  // Runs the dispatcher's pass once per frame, in the frame loop's dispatch phase, for as long as
  // the holder keeps the subscription.
  static void AttachTo(FrameLoop& loop, Subscriptions& subscriptions);

  // The per-frame run of the current dispatcher, if one exists (main thread only).
  static void RunPending();

  // Whether a dispatcher exists, and dropping it (its scene object going away): queued actions
  // are dropped with it and the next post creates a new one.
  static bool Exists();
  static void DestroyInstance();

  // The per-frame run: every posted action, oldest first, under the queue's lock. The lock is
  // re-entrant, so an action that posts another one on the main thread gets it run in the same
  // pass; a post from another thread waits for the pass to end and runs in the next one. An
  // action that throws ends the pass: the error goes on to the frame loop, which logs it, and
  // the actions behind it stay queued for the next pass.
  void Update();

  std::size_t QueuedCount() const;

 private:
  static std::shared_ptr<MainThreadDispatcher> CurrentOrCreate();
  static std::shared_ptr<MainThreadDispatcher> Current();

  void Enqueue(Action action);

  // Guards the static instance itself: the first post may come from any thread.
  static std::mutex _instanceLock;
  static std::shared_ptr<MainThreadDispatcher> _instance;

  mutable std::recursive_mutex _lock;  // taken for every touch of the queue
  std::queue<Action> _executionQueue;
};

}  // namespace tycoon
