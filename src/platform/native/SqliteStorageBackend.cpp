#include "platform/native/SqliteStorageBackend.h"

#include <sqlite3.h>

#include <limits>
#include <system_error>
#include <utility>

#include "engine/Log.h"

namespace tycoon {
namespace {

constexpr const char* LogPrefix = "[SqliteStorageBackend] ";


bool IsDamage(int code) {
  const int primary = code & 0xff;
  return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

// Resets a statement when a step is done with it, so that no statement keeps a read open.
class StepScope {
 public:
  explicit StepScope(sqlite3_stmt* statement) : _statement(statement) {}
  ~StepScope() {
    sqlite3_reset(_statement);
    sqlite3_clear_bindings(_statement);
  }
  StepScope(const StepScope&) = delete;
  StepScope& operator=(const StepScope&) = delete;

 private:
  sqlite3_stmt* _statement;
};

// Runs a statement of fixed text, handing each row to `row`; SQLITE_OK when it ran to the end.
template <typename Row>
int Run(sqlite3* db, const char* sql, Row&& row, std::string& reason) {
  sqlite3_stmt* statement = nullptr;
  int rc = sqlite3_prepare_v2(db, sql, -1, &statement, nullptr);
  while (rc == SQLITE_OK || rc == SQLITE_ROW) {
    rc = sqlite3_step(statement);
    if (rc == SQLITE_ROW) row(statement);
  }
  if (rc != SQLITE_DONE) reason = sqlite3_errmsg(db);
  sqlite3_finalize(statement);
  return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

std::string FirstText(sqlite3_stmt* statement) {
  const auto* text = sqlite3_column_text(statement, 0);
  return std::string(text != nullptr ? reinterpret_cast<const char*>(text) : "");
}

// Whether the file at path is damaged, looked at through a read-only connection: one that
// writes, even to close, would fold the -wal file into a damaged file or delete it, and a
// damaged save is kept exactly as it was found.
bool IsDamaged(const std::filesystem::path& path, std::string& reason) {
  std::error_code error;
  if (!std::filesystem::exists(path, error)) return false;
  sqlite3* db = nullptr;
  int rc = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
  std::string check;
  if (rc == SQLITE_OK) {
    sqlite3_extended_result_codes(db, 1);
    sqlite3_busy_timeout(db, 2000);
    rc = Run(db, "PRAGMA quick_check", [&](sqlite3_stmt* s) {
      if (check.empty()) check = FirstText(s);
    }, reason);
  }
  sqlite3_close_v2(db);
  if (IsDamage(rc)) return true;
  // Anything else (no permission, busy) is for the real open to report.
  if (rc != SQLITE_OK) return false;
  if (check == "ok") return false;
  reason = "integrity check: " + check;
  return true;
}

std::filesystem::path WithSuffix(const std::filesystem::path& path, const std::string& suffix) {
  std::filesystem::path result = path;
  result += suffix;
  return result;
}

}  // namespace

SqliteStorageBackend::SqliteStorageBackend(std::filesystem::path path)
    : SqliteStorageBackend(std::move(path), Options{}) {}

SqliteStorageBackend::SqliteStorageBackend(std::filesystem::path path, Options options)
    : _path(std::move(path)), _options(options) {}

SqliteStorageBackend::~SqliteStorageBackend() { Close(); }

void SqliteStorageBackend::Close() {
  for (sqlite3_stmt** statement : {&_begin, &_upsert, &_commit, &_rollback, &_deleteAll}) {
    sqlite3_finalize(*statement);
    *statement = nullptr;
  }
  if (_db != nullptr) {
    // The last connection to close checkpoints the journal into the file and removes it; when
    // another one is still open, the journal is at least emptied.
    sqlite3_wal_checkpoint_v2(_db, nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
    sqlite3_close_v2(_db);
    _db = nullptr;
  }
}

bool SqliteStorageBackend::Prepare(const char* sql, sqlite3_stmt** statement,
                                   std::string& reason) {
  if (sqlite3_prepare_v2(_db, sql, -1, statement, nullptr) == SQLITE_OK) return true;
  reason = sqlite3_errmsg(_db);
  return false;
}

SqliteStorageBackend::OpenResult SqliteStorageBackend::TryOpen(std::vector<Entry>& entries,
                                                               std::string& reason) {
  entries.clear();
  std::error_code sizeError;
  const bool existed = std::filesystem::exists(_path, sizeError);
  const bool emptyFile = existed && std::filesystem::file_size(_path, sizeError) == 0;
  int code = sqlite3_open_v2(_path.c_str(), &_db,
                             SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                             nullptr);
  auto fail = [&](int failedCode) {
    reason = _db != nullptr ? sqlite3_errmsg(_db) : sqlite3_errstr(failedCode);
    Close();
    return IsDamage(failedCode) ? OpenResult::Damaged : OpenResult::Failed;
  };
  if (code != SQLITE_OK) return fail(code);
  sqlite3_extended_result_codes(_db, 1);
  // Opening may wait for another process a little; a commit never waits (see below).
  sqlite3_busy_timeout(_db, 2000);

  auto run = [&](const char* sql, auto&& row) { return Run(_db, sql, row, reason); };
  auto ignoreRows = [](sqlite3_stmt*) {};

  std::string journal;
  if ((code = run("PRAGMA journal_mode=WAL", [&](sqlite3_stmt* s) { journal = FirstText(s); })) !=
      SQLITE_OK) {
    return fail(code);
  }
  if (journal != "wal") {
    Log::Warning(std::string(LogPrefix) + "journal mode is " + journal + ", not wal");
  }
  if ((code = run("PRAGMA synchronous=NORMAL", ignoreRows)) != SQLITE_OK ||
      (code = run("PRAGMA wal_autocheckpoint=0", ignoreRows)) != SQLITE_OK) {
    return fail(code);
  }
  // Runs killed before they closed leave the journal as large as it ever grew: it is emptied now,
  // and a checkpoint that empties it later leaves at most 1 MB of it on disk.
  if ((code = run("PRAGMA journal_size_limit=1048576", ignoreRows)) != SQLITE_OK) {
    return fail(code);
  }
  sqlite3_wal_checkpoint_v2(_db, nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);

  bool hasTable = false;
  if ((code = run("SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = 'entries'",
                  [&](sqlite3_stmt*) { hasTable = true; })) != SQLITE_OK) {
    return fail(code);
  }
  if (!hasTable && existed) {
    Log::Warning(std::string(LogPrefix) + "no saved game was found in " + _path.string() +
                 (emptyFile ? " (the file is empty)" : " (it has no table of saved values)") +
                 "; a new game starts in it");
  }
  // No declared type on value: each row keeps the type it was written with, integer or text.
  if ((code = run("CREATE TABLE IF NOT EXISTS entries (key TEXT PRIMARY KEY NOT NULL, value NOT "
                  "NULL) WITHOUT ROWID",
                  ignoreRows)) != SQLITE_OK) {
    return fail(code);
  }
  std::string valueType;
  if ((code = run("SELECT type FROM pragma_table_info('entries') WHERE name = 'value'",
                  [&](sqlite3_stmt* s) { valueType = FirstText(s); })) != SQLITE_OK) {
    return fail(code);
  }
  if (!valueType.empty()) {
    // With a declared type SQLite turns every text that looks like a number into one, and money
    // beyond 64 bits into an inexact REAL at each write: the table is made again without it, each
    // value kept as it is stored.
    Log::Warning(std::string(LogPrefix) + "the saved values in " + _path.string() +
                 " have the declared type " + valueType + "; the table is made again without it");
    char* error = nullptr;
    code = sqlite3_exec(_db,
                        "BEGIN IMMEDIATE; "
                        "CREATE TABLE entries_untyped (key TEXT PRIMARY KEY NOT NULL, value NOT "
                        "NULL) WITHOUT ROWID; "
                        "INSERT INTO entries_untyped SELECT key, value FROM entries; "
                        "DROP TABLE entries; "
                        "ALTER TABLE entries_untyped RENAME TO entries; COMMIT",
                        nullptr, nullptr, &error);
    if (code != SQLITE_OK) {
      if (error != nullptr) reason = error;
      sqlite3_free(error);
      if (!sqlite3_get_autocommit(_db)) sqlite3_exec(_db, "ROLLBACK", nullptr, nullptr, nullptr);
      return fail(code);
    }
  }

  code = run("SELECT key, value FROM entries", [&](sqlite3_stmt* s) {
    const auto* keyText = reinterpret_cast<const char*>(sqlite3_column_text(s, 0));
    std::string key(keyText != nullptr ? keyText : "", static_cast<std::size_t>(sqlite3_column_bytes(s, 0)));
    // The type first: asking for a value in another form converts it.
    if (sqlite3_column_type(s, 1) == SQLITE_INTEGER) {
      const sqlite3_int64 number = sqlite3_column_int64(s, 1);
      if (number >= std::numeric_limits<std::int32_t>::min() &&
          number <= std::numeric_limits<std::int32_t>::max()) {
        entries.push_back({std::move(key), static_cast<std::int32_t>(number)});
        return;
      }
    }
    // Any other cell is read as the text SQLite makes of it: a save touched by another tool may
    // hold money as an INTEGER or REAL, and whoever reads the key decides whether it parses.
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(s, 1));
    entries.push_back({std::move(key), std::string(text != nullptr ? text : "",
                                                    static_cast<std::size_t>(sqlite3_column_bytes(s, 1)))});
  });
  if (code != SQLITE_OK) return fail(code);

  if (!Prepare("BEGIN IMMEDIATE", &_begin, reason) ||
      !Prepare("INSERT INTO entries (key, value) VALUES (?1, ?2) "
               "ON CONFLICT (key) DO UPDATE SET value = excluded.value",
               &_upsert, reason) ||
      !Prepare("COMMIT", &_commit, reason) || !Prepare("ROLLBACK", &_rollback, reason) ||
      !Prepare("DELETE FROM entries", &_deleteAll, reason)) {
    Close();
    return OpenResult::Failed;
  }
  // A commit that finds the file locked fails at once and is retried next frame, rather than
  // stalling the frame.
  sqlite3_busy_timeout(_db, 0);
  _lastCheckpoint = std::chrono::steady_clock::now();
  return OpenResult::Opened;
}

std::optional<std::filesystem::path> SqliteStorageBackend::KeepAside(std::string& reason) {
  namespace fs = std::filesystem;
  std::error_code error;
  for (int n = 1; n < 1000; ++n) {
    const std::string suffix = n == 1 ? ".damaged" : ".damaged-" + std::to_string(n);
    const fs::path target = WithSuffix(_path, suffix);
    if (fs::exists(target, error) || fs::exists(WithSuffix(target, "-wal"), error) ||
        fs::exists(WithSuffix(target, "-shm"), error)) {
      continue;
    }
    // The journal goes with its database: the one is not whole without the other.
    fs::rename(_path, target, error);
    if (error) {
      reason = "could not rename it: " + error.message();
      return std::nullopt;
    }
    for (const char* companion : {"-wal", "-shm"}) {
      const fs::path from = WithSuffix(_path, companion);
      if (fs::exists(from, error)) fs::rename(from, WithSuffix(target, companion), error);
      if (error) {
        reason = std::string("could not rename its ") + companion + " file: " + error.message();
        return std::nullopt;
      }
    }
    return target;
  }
  reason = "no free name to keep it under";
  return std::nullopt;
}

bool SqliteStorageBackend::OpenOrReport(std::vector<Entry>& entries) {
  std::string reason;
  OpenResult result =
      IsDamaged(_path, reason) ? OpenResult::Damaged : TryOpen(entries, reason);
  if (result == OpenResult::Damaged) {
    _foundDamaged = true;
    if (!_options.keepDamagedAside) {
      Log::Error(std::string(LogPrefix) + "the save file " + _path.string() + " is damaged (" +
                 reason + "); it is left as it is");
      return false;
    }
    std::string keepReason;
    _keptAs = KeepAside(keepReason);
    if (!_keptAs) {
      if (!_openFailureReported) {
        Log::Error(std::string(LogPrefix) + "the save file " + _path.string() + " is damaged (" +
                   reason + ") and " + keepReason +
                   "; it is left as it is, and changes are kept and saving is retried");
        _openFailureReported = true;
      }
      return false;
    }
    _report.keptAside = true;
    Log::Error(std::string(LogPrefix) + "the save file " + _path.string() + " is damaged (" +
               reason + "); it is kept as " + _keptAs->string() +
               " and the game starts from a new save");
    result = TryOpen(entries, reason);
  }
  if (result != OpenResult::Opened) {
    if (!_openFailureReported) {
      Log::Error(std::string(LogPrefix) + "cannot open the save file " + _path.string() + " (" +
                 reason + "); changes are kept and saving is retried");
      _openFailureReported = true;
    }
    return false;
  }
  _openFailureReported = false;
  return true;
}

std::vector<StorageBackend::Entry> SqliteStorageBackend::Open() {
  std::vector<Entry> entries;
  if (!_lock) {
    _lock.emplace(_path, _options.holdSaveLock);
    _openElsewhere = !_lock->Held();
    if (_openElsewhere) {
      _lock.reset();
      if (_options.onlyIfNotOpenElsewhere) return entries;
      Log::Warning(std::string(LogPrefix) + "the save file " + _path.string() +
                   " is open in another program too; the last to write wins");
    }
  }
  if (!OpenOrReport(entries)) entries.clear();
  return entries;
}

WriteResult SqliteStorageBackend::WriteBatch(const std::vector<Entry>& entries) {
  return Write(entries, false);
}

WriteResult SqliteStorageBackend::ReplaceAll(const std::vector<Entry>& entries) {
  return Write(entries, true);
}

WriteResult SqliteStorageBackend::Write(const std::vector<Entry>& entries, bool replace) {
  if (_openElsewhere && _options.onlyIfNotOpenElsewhere) {
    return WriteResult::Failed("the save file is open in another program");
  }
  if (_db == nullptr) {
    // Whatever a late open finds on disk is older than what this run holds.
    // Retrying is safe: a damaged file is only ever renamed, never written.
    std::vector<Entry> ignored;
    if (!OpenOrReport(ignored)) return WriteResult::Failed("the save file cannot be opened");
  }
  return WriteInTransaction(entries, replace);
}

WriteResult SqliteStorageBackend::WriteInTransaction(const std::vector<Entry>& entries,
                                                     bool replace) {
  std::string error;
  auto stepOnce = [&](sqlite3_stmt* statement) {
    StepScope scope(statement);
    const int rc = sqlite3_step(statement);
    if (rc != SQLITE_DONE) error = sqlite3_errmsg(_db);
    return rc == SQLITE_DONE;
  };
  auto rollback = [&] {
    const WriteResult failed = WriteResult::Failed(error);
    // SQLite may already have rolled back (a full disk does); then this fails harmlessly.
    if (!sqlite3_get_autocommit(_db)) {
      StepScope scope(_rollback);
      sqlite3_step(_rollback);
    }
    return failed;
  };

  if (!stepOnce(_begin)) return WriteResult::Failed(error);
  if (replace && !stepOnce(_deleteAll)) return rollback();
  for (const auto& entry : entries) {
    StepScope scope(_upsert);
    sqlite3_bind_text(_upsert, 1, entry.key.data(), static_cast<int>(entry.key.size()),
                      SQLITE_STATIC);
    if (const auto* number = std::get_if<std::int32_t>(&entry.value)) {
      sqlite3_bind_int(_upsert, 2, *number);
    } else {
      const auto& text = std::get<std::string>(entry.value);
      sqlite3_bind_text(_upsert, 2, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
    }
    if (sqlite3_step(_upsert) != SQLITE_DONE) {
      error = sqlite3_errmsg(_db);
      return rollback();
    }
  }
  if (!stepOnce(_commit)) return rollback();
  CheckpointIfDue();
  return WriteResult::Written();
}

void SqliteStorageBackend::CheckpointIfDue() {
  const auto now = std::chrono::steady_clock::now();
  if (now - _lastCheckpoint < _options.checkpointInterval) return;
  _lastCheckpoint = now;
  // Passive: copies what no reader still needs and never waits for anyone.
  sqlite3_wal_checkpoint_v2(_db, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
}

}  // namespace tycoon
