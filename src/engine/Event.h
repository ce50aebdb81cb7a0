#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace tycoon {

// Identifies one subscription; Unsubscribe removes exactly that one.
struct EventHandle {
  std::uint64_t id = 0;
  explicit operator bool() const { return id != 0; }
  friend bool operator==(EventHandle, EventHandle) = default;
};

// A named, ordered list of callbacks. Raise calls the subscribers as they were when the raise
// began, in subscription order: one added during the raise is called from the next raise on, and
// one removed during the raise is still called by it.
template <typename... Args>
class Event {
 public:
  using Callback = std::function<void(Args...)>;

  EventHandle Subscribe(Callback callback) {
    EventHandle handle{++_lastId};
    auto next = std::make_shared<List>(_subscribers ? *_subscribers : List{});
    next->push_back(Entry{handle, std::move(callback)});
    _subscribers = std::move(next);
    return handle;
  }

  void Unsubscribe(EventHandle handle) {
    if (!_subscribers) return;
    auto next = std::make_shared<List>(*_subscribers);
    std::erase_if(*next, [handle](const Entry& e) { return e.handle == handle; });
    _subscribers = std::move(next);
  }

  void Raise(Args... args) {
    // The list is copied on change, never in place, so holding it is the snapshot.
    const std::shared_ptr<const List> snapshot = _subscribers;
    if (!snapshot) return;
    for (const Entry& entry : *snapshot) entry.callback(args...);
  }

  std::size_t SubscriberCount() const { return _subscribers ? _subscribers->size() : 0; }

 private:
  struct Entry {
    EventHandle handle;
    Callback callback;
  };
  using List = std::vector<Entry>;

  std::shared_ptr<const List> _subscribers;
  std::uint64_t _lastId = 0;
};

// Drops its subscriptions when it goes away or when told to: what a view keeps while visible.
class Subscriptions {
 public:
  Subscriptions() = default;
  Subscriptions(const Subscriptions&) = delete;
  Subscriptions& operator=(const Subscriptions&) = delete;
  ~Subscriptions() { Clear(); }

  template <typename... Args, typename F>
  void Add(Event<Args...>& event, F&& callback) {
    EventHandle handle = event.Subscribe(std::forward<F>(callback));
    _drops.push_back([&event, handle] { event.Unsubscribe(handle); });
  }

  void Clear() {
    auto drops = std::move(_drops);
    _drops.clear();
    for (auto& drop : drops) drop();
  }

  bool Empty() const { return _drops.empty(); }

 private:
  std::vector<std::function<void()>> _drops;
};

}  // namespace tycoon
