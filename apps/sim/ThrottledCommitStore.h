#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "engine/FrameLoop.h"
#include "platform/KeyValueStore.h"

namespace tycoon {

// The game commits its store at the end of every frame; at thousands of simulated frames a second
// that would be thousands of SQLite transactions. This passes every read and write straight
// through and commits once per interval of game time, and always when told to flush.
class ThrottledCommitStore final : public KeyValueStore {
 public:
  ThrottledCommitStore(KeyValueStore& inner, double intervalSeconds)
      : _inner(inner), _interval(intervalSeconds) {}

  // The game's loop, made after the store: until it is followed every commit goes through.
  void Follow(const FrameLoop& loop) { _loop = &loop; }
  // Called right before each commit that goes through, to write along with the game's state.
  void BeforeCommit(std::function<void()> write) { _beforeCommit = std::move(write); }

  std::int32_t GetInt(std::string_view key, std::int32_t defaultValue) const override {
    return _inner.GetInt(key, defaultValue);
  }
  void SetInt(std::string_view key, std::int32_t value) override { _inner.SetInt(key, value); }
  std::string GetString(std::string_view key, std::string_view defaultValue) const override {
    return _inner.GetString(key, defaultValue);
  }
  void SetString(std::string_view key, std::string_view value) override {
    _inner.SetString(key, value);
  }
  void SetWholeNumber(std::string_view key, const BigInteger& value) override {
    _inner.SetWholeNumber(key, value);  // the cache makes the text once per commit, not per write
  }
  bool HasKey(std::string_view key) const override { return _inner.HasKey(key); }

  void Commit() override {
    if (_loop) {
      if (_loop->Time() < _nextCommit) return;
      _nextCommit = _loop->Time() + _interval;
    }
    Flush();
  }
  void Flush() {
    if (_beforeCommit) _beforeCommit();
    _inner.Commit();
  }

 private:
  KeyValueStore& _inner;
  const FrameLoop* _loop = nullptr;
  double _interval;
  double _nextCommit = 0.0;
  std::function<void()> _beforeCommit;
};

}  // namespace tycoon
