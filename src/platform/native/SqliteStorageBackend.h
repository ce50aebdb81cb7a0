#pragma once

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/StorageBackend.h"

struct sqlite3;
struct sqlite3_stmt;

namespace tycoon {

// The saved game in one SQLite file: one table of keys and values, written only through
// prepared statements with bound parameters. WAL journal with synchronous=NORMAL: a crash of
// the game loses nothing committed, and a batch is one transaction, so the file never holds
// half a frame. Automatic checkpoints stall a commit for tens of milliseconds, so they are off
// and a passive checkpoint runs after a commit once every few seconds instead.
//
// A copy of the save must take the -wal file along with the database file.
class SqliteStorageBackend final : public StorageBackend {
 public:
  struct Options {
    // How often a commit is followed by a passive checkpoint; zero checkpoints after each one.
    std::chrono::milliseconds checkpointInterval{std::chrono::seconds{5}};
  };

  explicit SqliteStorageBackend(std::filesystem::path path);
  SqliteStorageBackend(std::filesystem::path path, Options options);
  ~SqliteStorageBackend() override;
  SqliteStorageBackend(const SqliteStorageBackend&) = delete;
  SqliteStorageBackend& operator=(const SqliteStorageBackend&) = delete;

  // A file that is not a database or is damaged is never written over: it is renamed aside
  // (with its -wal and -shm files) and a new, empty save starts in its place.
  std::vector<Entry> Open() override;
  WriteResult WriteBatch(const std::vector<Entry>& entries) override;
  // Every entry of the save replaced by these, in one transaction: an imported game.
  WriteResult ReplaceAll(const std::vector<Entry>& entries);

  // Where Open() kept a damaged file, if it found one.
  const std::optional<std::filesystem::path>& DamagedFileKeptAs() const { return _keptAs; }
  // False while the file cannot be opened at all; commits keep retrying.
  bool IsOpen() const { return _db != nullptr; }

 private:
  enum class OpenResult { Opened, Damaged, Failed };

  OpenResult TryOpen(std::vector<Entry>& entries, std::string& reason);
  WriteResult Write(const std::vector<Entry>& entries, bool replace);
  bool WriteInTransaction(const std::vector<Entry>& entries, bool replace, std::string& error);
  bool Prepare(const char* sql, sqlite3_stmt** statement, std::string& reason);
  bool OpenOrReport(std::vector<Entry>& entries);
  std::optional<std::filesystem::path> KeepAside(std::string& reason);
  void Close();
  void CheckpointIfDue();

  std::filesystem::path _path;
  Options _options;
  sqlite3* _db = nullptr;
  sqlite3_stmt* _begin = nullptr;
  sqlite3_stmt* _upsert = nullptr;
  sqlite3_stmt* _commit = nullptr;
  sqlite3_stmt* _rollback = nullptr;
  sqlite3_stmt* _deleteAll = nullptr;
  std::chrono::steady_clock::time_point _lastCheckpoint;
  std::optional<std::filesystem::path> _keptAs;
  bool _openFailureReported = false;
};

}  // namespace tycoon
