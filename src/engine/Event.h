#pragma once

#include <cstdint>
#include <exception>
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
//
//   Event<std::int32_t> LevelEvent;
//   subscriptions.Add(mine.LevelEvent, [this](std::int32_t level) { ShowLevel(level); });
//   LevelEvent.Raise(3);
//
// A subscription is kept in a Subscriptions holder (engine/Subscriptions.h), which drops it when
// its owner goes away; a handle thrown away is a subscription nobody can drop.
template <typename... Args>
class Event {
 public:
  using Callback = std::function<void(Args...)>;

  Event() = default;
  // Subscribers hold the event's address.
  Event(const Event&) = delete;
  Event& operator=(const Event&) = delete;

  [[nodiscard]] EventHandle Subscribe(Callback callback) {
    EventHandle handle{++_lastId};
    Writable().push_back(Entry{handle, std::move(callback)});
    return handle;
  }

  void Unsubscribe(EventHandle handle) {
    if (!_subscribers) return;
    std::erase_if(Writable(), [handle](const Entry& e) { return e.handle == handle; });
  }

  void Raise(Args... args) {
    // Holding the list is the snapshot: a change while it is held copies it (Writable).
    const std::shared_ptr<const List> snapshot = _subscribers;
    if (!snapshot) return;
    for (const Entry& entry : *snapshot) entry.callback(args...);
  }

  // Raise, with each subscriber's exception caught and handed to failed(handle, error): one
  // subscriber's fault skips none of the others. The frame loop's phases raise this way.
  template <typename Failed>
  void RaiseEach(Failed&& failed, Args... args) {
    const std::shared_ptr<const List> snapshot = _subscribers;
    if (!snapshot) return;
    for (const Entry& entry : *snapshot) {
      try {
        entry.callback(args...);
      } catch (...) {
        failed(entry.handle, std::current_exception());
      }
    }
  }

  std::size_t SubscriberCount() const { return _subscribers ? _subscribers->size() : 0; }

  // Expires when the event goes away, so that a holder outliving it drops nothing. Made on first
  // use: most events never see a holder.
  std::weak_ptr<const void> Lifetime() {
    if (!_lifetime) _lifetime = std::make_shared<char>(0);
    return _lifetime;
  }

 private:
  struct Entry {
    EventHandle handle;
    Callback callback;
  };
  using List = std::vector<Entry>;

  // The list to change: in place when no raise holds it, else a copy, so that a raise keeps
  // calling the list it began with. Copying at every change made a hundred thousand
  // subscriptions quadratic.
  List& Writable() {
    if (!_subscribers) {
      _subscribers = std::make_shared<List>();
    } else if (_subscribers.use_count() > 1) {
      _subscribers = std::make_shared<List>(*_subscribers);
    }
    return *_subscribers;
  }

  std::shared_ptr<List> _subscribers;
  std::uint64_t _lastId = 0;
  std::shared_ptr<char> _lifetime;
};

}  // namespace tycoon

// Whoever has events holds subscriptions.
#include "engine/Subscriptions.h"  // IWYU pragma: export
