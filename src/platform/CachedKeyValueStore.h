#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>
#include <vector>

#include "numerics/BigInteger.h"
#include "platform/KeyValueStore.h"
#include "platform/StorageBackend.h"

namespace tycoon {

// A key-value store held wholly in memory over a durable backend. Some keys are read every
// frame, so reads never touch the backend; writes mark keys dirty and Commit() hands every
// dirty key to the backend in one batch. A batch that fails stays dirty and goes again at the
// next Commit(), so a full or locked storage loses nothing while the game runs.
class CachedKeyValueStore : public KeyValueStore {
 public:
  // Loads everything the backend holds.
  explicit CachedKeyValueStore(std::unique_ptr<StorageBackend> backend);
  // Commits what is still dirty.
  ~CachedKeyValueStore() override;
  CachedKeyValueStore(const CachedKeyValueStore&) = delete;
  CachedKeyValueStore& operator=(const CachedKeyValueStore&) = delete;

  std::int32_t GetInt(std::string_view key, std::int32_t defaultValue) const override;
  void SetInt(std::string_view key, std::int32_t value) override;
  std::string GetString(std::string_view key, std::string_view defaultValue) const override;
  void SetString(std::string_view key, std::string_view value) override;
  // Kept as the number; its text is made when read and at the commit.
  void SetWholeNumber(std::string_view key, const BigInteger& value) override;
  bool HasKey(std::string_view key) const override;
  void Commit() override;
  bool SaveKeptAside() const override { return _backend->Report().keptAside; }

  // Every key and its value as the backend would store it, in key order: the whole save, for an
  // export.
  std::vector<StorageBackend::Entry> Entries() const;

  // True while the latest Commit() could not save; the game may tell the player.
  bool IsFailingToSave() const { return _failedCommits > 0; }
  std::size_t DirtyCount() const { return _dirtyKeys.size(); }

 private:
  // What the backend holds, or a whole number that stands for its decimal text.
  using Value = std::variant<std::int32_t, std::string, BigInteger>;
  struct Slot {
    Value value;
    bool dirty = false;
  };
  struct KeyHash {
    using is_transparent = void;
    // Deliberately not noexcept: libstdc++ then keeps each key's hash in its node, so a lookup
    // compares stored hashes along the bucket instead of hashing every key it passes.
    std::size_t operator()(std::string_view key) const {
      return std::hash<std::string_view>{}(key);
    }
  };

  void Set(std::string_view key, Value value);
  void MarkDirty(Slot& slot, std::string_view key);
  static StorageBackend::Value ToStored(const Value& value);

  std::unique_ptr<StorageBackend> _backend;
  std::unordered_map<std::string, Slot, KeyHash, std::equal_to<>> _values;
  std::vector<std::string> _dirtyKeys;
  int _failedCommits = 0;
};

}  // namespace tycoon
