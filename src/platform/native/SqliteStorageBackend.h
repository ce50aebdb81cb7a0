#pragma once

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/StorageBackend.h"
#include "platform/native/SaveFileLock.h"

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
    // A damaged file is renamed aside and a new save starts in its place (a game must go on);
    // a tool that only reads or replaces a save leaves it as it is and refuses instead.
    bool keepDamagedAside = true;
    // Opens nothing while another program has the save open (SaveFileLock): for a tool, which
    // must not change a save under a running game.
    bool onlyIfNotOpenElsewhere = false;
    // A game holds the lock that says its save is open (making the lock file beside it); a tool
    // only looks whether someone holds it.
    bool holdSaveLock = true;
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
  const OpenReport& Report() const override { return _report; }
  // Every entry of the save replaced by these, in one transaction: an imported game.
  WriteResult ReplaceAll(const std::vector<Entry>& entries);

  // Whether Open() found the save open in another program (it then opens it anyway, unless told
  // not to).
  bool OpenElsewhere() const { return _openElsewhere; }
  // Whether Open() found the file damaged (kept aside, or left alone when told to).
  bool FoundDamaged() const { return _foundDamaged; }
  // Where Open() kept a damaged file, if it found one.
  const std::optional<std::filesystem::path>& DamagedFileKeptAs() const { return _keptAs; }
  // False while the file cannot be opened at all; commits keep retrying.
  bool IsOpen() const { return _db != nullptr; }

 private:
  enum class OpenResult { Opened, Damaged, Failed };

  OpenResult TryOpen(std::vector<Entry>& entries, std::string& reason);
  WriteResult Write(const std::vector<Entry>& entries, bool replace);
  WriteResult WriteInTransaction(const std::vector<Entry>& entries, bool replace);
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
  std::optional<SaveFileLock> _lock;
  bool _openElsewhere = false;
  bool _foundDamaged = false;
  bool _openFailureReported = false;
  OpenReport _report;
};

}  // namespace tycoon
