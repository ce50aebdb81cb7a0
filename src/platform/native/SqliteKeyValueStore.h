#pragma once

#include <filesystem>
#include <optional>

#include "platform/CachedKeyValueStore.h"
#include "platform/native/SqliteStorageBackend.h"

namespace tycoon {

// The native saved game: the in-memory cache over one SQLite file.
class SqliteKeyValueStore final : public CachedKeyValueStore {
 public:
  explicit SqliteKeyValueStore(const std::filesystem::path& path);
  SqliteKeyValueStore(const std::filesystem::path& path, SqliteStorageBackend::Options options);

  // Where a damaged save file was kept when this store found one and started afresh.
  const std::optional<std::filesystem::path>& DamagedFileKeptAs() const {
    return _sqlite->DamagedFileKeptAs();
  }
  bool IsOpen() const { return _sqlite->IsOpen(); }

 private:
  explicit SqliteKeyValueStore(SqliteStorageBackend* backend);

  SqliteStorageBackend* _sqlite;  // owned by the base
};

}  // namespace tycoon
