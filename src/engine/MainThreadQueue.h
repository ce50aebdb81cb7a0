#pragma once

#include <functional>

namespace tycoon {

// Where work from another thread is posted to run on the main thread, at the next frame.
class MainThreadQueue {
 public:
  virtual ~MainThreadQueue() = default;

  // May be called from any thread.
  virtual void Post(std::function<void()> action) = 0;
};

}  // namespace tycoon
