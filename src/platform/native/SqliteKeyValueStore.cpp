/*
 * Creates the backend and passes one pointer two ways: the base class owns it, while _sqlite keeps
 * its concrete type for DamagedFileKeptAs and IsOpen and must never delete it.
 */
#include "platform/native/SqliteKeyValueStore.h"

#include <memory>

namespace tycoon {

SqliteKeyValueStore::SqliteKeyValueStore(const std::filesystem::path& path)
    : SqliteKeyValueStore(path, SqliteStorageBackend::Options{}) {}

SqliteKeyValueStore::SqliteKeyValueStore(const std::filesystem::path& path,
                                         SqliteStorageBackend::Options options)
    : SqliteKeyValueStore(new SqliteStorageBackend(path, options)) {}

SqliteKeyValueStore::SqliteKeyValueStore(SqliteStorageBackend* backend)
    : CachedKeyValueStore(std::unique_ptr<StorageBackend>(backend)), _sqlite(backend) {}

}  // namespace tycoon
