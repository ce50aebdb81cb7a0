#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/KeyValueStore.h"

namespace tycoon::testing {

// Lends a game a store the test keeps, so that a second run of the game reads what the first
// one saved.
class BorrowedStore final : public KeyValueStore {
 public:
  explicit BorrowedStore(KeyValueStore& store) : _store(store) {}

  std::int32_t GetInt(std::string_view key, std::int32_t defaultValue) const override {
    return _store.GetInt(key, defaultValue);
  }
  void SetInt(std::string_view key, std::int32_t value) override { _store.SetInt(key, value); }
  std::string GetString(std::string_view key, std::string_view defaultValue) const override {
    return _store.GetString(key, defaultValue);
  }
  void SetString(std::string_view key, std::string_view value) override {
    _store.SetString(key, value);
  }
  void SetWholeNumber(std::string_view key, const BigInteger& value) override {
    _store.SetWholeNumber(key, value);
  }
  bool HasKey(std::string_view key) const override { return _store.HasKey(key); }
  void Commit() override { _store.Commit(); }

 private:
  KeyValueStore& _store;
};

}  // namespace tycoon::testing
