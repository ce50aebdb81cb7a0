#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/Event.h"

namespace tycoon {

// The subscriptions one object made; they are dropped when it goes away or when it clears them
// (a view that is hidden). Dropping one whose event is already gone does nothing, so the holder
// and the events may go away in either order.
//
//   class MineUi {
//     void OnShow() {
//       _subscriptions.Add(_mine.LevelEvent, [this](std::int32_t level) { ShowLevel(level); });
//     }
//     void OnHide() { _subscriptions.Clear(); }
//     Subscriptions _subscriptions;
//   };
class Subscriptions {
 public:
  Subscriptions() = default;
  Subscriptions(const Subscriptions&) = delete;
  Subscriptions& operator=(const Subscriptions&) = delete;
  Subscriptions(Subscriptions&&) = default;
  Subscriptions& operator=(Subscriptions&& other) noexcept {
    if (this != &other) {
      Clear();
      _drops = std::move(other._drops);
      other._drops.clear();
    }
    return *this;
  }
  ~Subscriptions() { Clear(); }

  template <typename... Args, typename F>
  void Add(Event<Args...>& event, F&& callback) {
    Adopt(event, event.Subscribe(std::forward<F>(callback)));
  }

  // Takes over a subscription made elsewhere (a service that attaches itself to a frame phase).
  template <typename... Args>
  void Adopt(Event<Args...>& event, EventHandle handle) {
    _drops.push_back([&event, handle, alive = event.Lifetime()] {
      if (!alive.expired()) event.Unsubscribe(handle);
    });
  }

  void Clear() {
    auto drops = std::move(_drops);
    _drops.clear();
    for (auto& drop : drops) drop();
  }

  bool Empty() const { return _drops.empty(); }
  std::size_t Count() const { return _drops.size(); }

 private:
  std::vector<std::function<void()>> _drops;
};

}  // namespace tycoon
