// The saved game's costs: a read the game makes many times a second (served from memory) next to
// the same read done by SQLite, and the end-of-frame commit of N changed keys.
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>

#include "economy/SaveKeys.h"
#include "engine/Log.h"
#include "platform/native/SqliteKeyValueStore.h"

namespace tycoon {
namespace {

namespace fs = std::filesystem;

class BenchFolder {
 public:
  BenchFolder() {
    std::string pattern = (fs::temp_directory_path() / "tycoon-bench-XXXXXX").string();
    if (mkdtemp(pattern.data()) != nullptr) _path = pattern;
  }
  ~BenchFolder() {
    std::error_code ignored;
    fs::remove_all(_path, ignored);
  }
  fs::path Save() const { return _path / "save.db"; }

 private:
  fs::path _path;
};

// About the size of a real save: twenty mines with their nine keys, locks, the rest.
void FillLikeASave(KeyValueStore& store) {
  for (int id = 1; id <= 20; ++id) {
    store.SetInt(SaveKeys::ForObject(SaveKeys::IsOpenedKey, id), 1);
    store.SetInt(SaveKeys::ForObject(SaveKeys::LevelKey, id), 40 + id);
    store.SetString(SaveKeys::ForObject(SaveKeys::IncomeKey, id), "123456789012345678901234567890");
    store.SetString(SaveKeys::ForObject(SaveKeys::UpgradeCostKey, id), "98765432109876543210");
    store.SetString(SaveKeys::ForObject(SaveKeys::IncomeUpgradeStepKey, id), "1234567890");
    store.SetInt(SaveKeys::ForObject(SaveKeys::IsAutomatedKey, id), 1);
    store.SetInt(SaveKeys::ForObject(SaveKeys::IsUpgraded1Key, id), 0);
    store.SetInt(SaveKeys::ForObject(SaveKeys::IsUpgraded2Key, id), 1);
    store.SetInt(SaveKeys::ForObject(SaveKeys::DurationKey, id), 30);
    store.SetInt(SaveKeys::ForObject(SaveKeys::LockLevelStatusKey, id), 1);
  }
  store.SetString(SaveKeys::MoneyKey, "123456789012345678901234567890123456789");
  store.SetString(SaveKeys::TimeKey, "2024-03-05 07:08:09Z");
  store.SetInt(SaveKeys::AcceleratorCounterKey, 2);
  store.Commit();
}

void BM_CachedGetInt(benchmark::State& state) {
  BenchFolder folder;
  SqliteKeyValueStore store(folder.Save());
  FillLikeASave(store);
  const std::string key = SaveKeys::ForObject(SaveKeys::IsOpenedKey, 17);
  for (auto _ : state) benchmark::DoNotOptimize(store.GetInt(key, 0));
}
BENCHMARK(BM_CachedGetInt);

// A write goes to the cache and marks the key for the frame's commit.
void BM_CachedSetInt(benchmark::State& state) {
  BenchFolder folder;
  SqliteKeyValueStore store(folder.Save());
  FillLikeASave(store);
  const std::string key = SaveKeys::ForObject(SaveKeys::LevelKey, 17);
  std::int32_t level = 0;
  for (auto _ : state) store.SetInt(key, ++level);
}
BENCHMARK(BM_CachedSetInt);

void BM_CachedGetString(benchmark::State& state) {
  BenchFolder folder;
  SqliteKeyValueStore store(folder.Save());
  FillLikeASave(store);
  for (auto _ : state) benchmark::DoNotOptimize(store.GetString(SaveKeys::MoneyKey, ""));
}
BENCHMARK(BM_CachedGetString);

// The same read straight from SQLite with a prepared statement: what every read would cost
// without the cache.
void BM_SqliteGetInt(benchmark::State& state) {
  BenchFolder folder;
  { SqliteKeyValueStore store(folder.Save()); FillLikeASave(store); }
  sqlite3* db = nullptr;
  sqlite3_open_v2(folder.Save().c_str(), &db, SQLITE_OPEN_READWRITE, nullptr);
  sqlite3_stmt* select = nullptr;
  sqlite3_prepare_v2(db, "SELECT value FROM entries WHERE key = ?1", -1, &select, nullptr);
  const std::string key = SaveKeys::ForObject(SaveKeys::IsOpenedKey, 17);
  for (auto _ : state) {
    sqlite3_bind_text(select, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    if (sqlite3_step(select) == SQLITE_ROW) benchmark::DoNotOptimize(sqlite3_column_int(select, 0));
    sqlite3_reset(select);
  }
  sqlite3_finalize(select);
  sqlite3_close_v2(db);
}
BENCHMARK(BM_SqliteGetInt);

// One end-of-frame commit of N changed keys (texts, as amounts are), checkpoints as in the game.
void Commit(benchmark::State& state, SqliteStorageBackend::Options options) {
  BenchFolder folder;
  SqliteKeyValueStore store(folder.Save(), options);
  FillLikeASave(store);
  const auto n = static_cast<int>(state.range(0));
  std::vector<std::string> keys;
  for (int i = 0; i < n; ++i) keys.push_back("Key" + std::to_string(i));
  std::int64_t round = 0;
  for (auto _ : state) {
    ++round;
    const std::string value = std::to_string(round) + "000000000000000000000";
    for (const auto& key : keys) store.SetString(key, value);
    store.Commit();
  }
  state.SetItemsProcessed(state.iterations() * n);
}

void BM_Commit(benchmark::State& state) { Commit(state, {}); }
BENCHMARK(BM_Commit)->Arg(1)->Arg(2)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

void BM_CommitAndCheckpoint(benchmark::State& state) {
  SqliteStorageBackend::Options options;
  options.checkpointInterval = std::chrono::milliseconds{0};
  Commit(state, options);
}
BENCHMARK(BM_CommitAndCheckpoint)->Arg(2)->Arg(100)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tycoon
