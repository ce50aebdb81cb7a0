#pragma once

#include <chrono>
#include <thread>

namespace tycoon::testing {

// Polls until the condition holds or the time is up; for what another thread does. Returns
// whether the condition came true. The limit is generous: it only bounds a failing test.
template <typename Condition>
bool WaitFor(Condition condition, std::chrono::milliseconds limit = std::chrono::seconds(10)) {
  const auto end = std::chrono::steady_clock::now() + limit;
  while (!condition()) {
    if (std::chrono::steady_clock::now() >= end) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return true;
}

}  // namespace tycoon::testing
