/*
 * Stands in for a persistent store: a write can be read back at once, and Commit only counts its
 * calls, so a test can check how often a save was asked for.
 */
#pragma once

#include <map>
#include <string>
#include <variant>

#include "platform/KeyValueStore.h"

namespace tycoon {

// A store that lives in memory only, for tests.
class MemoryKeyValueStore final : public KeyValueStore {
 public:
  std::int32_t GetInt(std::string_view key, std::int32_t defaultValue) const override;
  void SetInt(std::string_view key, std::int32_t value) override;
  std::string GetString(std::string_view key, std::string_view defaultValue) const override;
  void SetString(std::string_view key, std::string_view value) override;
  bool HasKey(std::string_view key) const override;
  void Commit() override { ++_commits; }

  int Commits() const { return _commits; }
  std::size_t Size() const { return _values.size(); }
  // Leaves the commit count as it was.
  void Clear() { _values.clear(); }

 private:
  using Value = std::variant<std::int32_t, std::string>;
  // The transparent comparator lets a string_view be looked up without building a string.
  std::map<std::string, Value, std::less<>> _values;
  int _commits = 0;
};

}  // namespace tycoon
