/*
 * Tests the SQLite store against real files: what reaches the disk and when, what happens while
 * the disk refuses a write, and how foreign, typed, empty or damaged files are opened. The store
 * answers reads from memory and writes its collected changes at a commit or when it closes, so
 * most tests close it and open it again to see what was saved. A second plain connection, a child
 * process or raw file bytes give the outside view. The captured log shows that a lasting trouble
 * is reported once and not at every frame.
 */
#include "platform/native/SqliteKeyValueStore.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "platform/ChildProcess.h"
#include "platform/RawDatabase.h"
#include "support/TempFolder.h"
#include "platform/testing/CapturingLog.h"

namespace tycoon {
namespace {

namespace fs = std::filesystem;

class SqliteKeyValueStoreTest : public ::testing::Test {
 protected:
  // Uses the path as it stands at the call, so a test can change it first. The caller owns the
  // store; dropping the result closes the file at the end of the statement.
  std::unique_ptr<SqliteKeyValueStore> Open() { return std::make_unique<SqliteKeyValueStore>(path); }

  TempFolder folder;
  // Made from the folder, which therefore has to be declared above it.
  fs::path path = folder / "save.db";
  CapturingLog log;
};

TEST_F(SqliteKeyValueStoreTest, TextsAndKeysComeBackByteForByteAfterReopening) {
  std::string large;
  // Running numbers instead of one repeated letter, so a piece lost or moved inside the three
  // million characters would change the text.
  for (int i = 0; large.size() < 3'000'000; ++i) large += std::to_string(i) + ',';
  const std::vector<std::pair<std::string, std::string>> values = {
      {"MoneyKey", "1234567"},
      {"Empty", ""},
      {"Unicode", "Ünïcødé ✓ 🎮 日本語"},
      {"Large", large},
      {"Zero byte", std::string("a\0b", 3)},
      {"Not UTF-8", "\xff\xfe\x80"},
      // Keys and texts that would break a statement built from them: they only ever travel as
      // bound parameters.
      {"'); DROP TABLE entries; --", "'; DELETE FROM entries; --"},
      {"\"quoted\" key", "it's \"quoted\""},
      {"a;b;c", "?1 ?2 :name @x $y %s"},
      {"Ключ", "значение"},
  };
  {
    auto store = Open();
    for (const auto& [key, value] : values) store->SetString(key, value);
    store->SetInt("LevelKey1", 25);
    store->Commit();
  }
  auto store = Open();
  for (const auto& [key, value] : values) {
    EXPECT_TRUE(store->HasKey(key)) << key;
    EXPECT_EQ(store->GetString(key, "<missing>"), value) << key;
  }
  EXPECT_EQ(store->GetInt("LevelKey1", 1), 25);
  RawDatabase raw(path);
  // One row for each pair and one for LevelKey1. The count also shows that the table outlived the
  // keys and texts that contain SQL.
  EXPECT_EQ(raw.Query("SELECT count(*) FROM entries"), std::to_string(values.size() + 1));
  EXPECT_TRUE(log.Lines().empty());
}

TEST_F(SqliteKeyValueStoreTest, UsesAWriteAheadJournalAndLeavesOneWholeFileWhenClosed) {
  {
    auto store = Open();
    store->SetInt("A", 1);
    store->Commit();
    // Declared after the store and so closed before it. SQLite folds the journal into the file and
    // removes it when the last connection closes, which has to be the store's for the check below.
    RawDatabase raw(path);
    EXPECT_EQ(raw.Query("PRAGMA journal_mode"), "wal");
    EXPECT_TRUE(fs::exists(folder / "save.db-wal"));
  }
  EXPECT_FALSE(fs::exists(folder / "save.db-wal")) << "closing folds the journal into the file";
  EXPECT_EQ(RawDatabase(path).Query("SELECT value FROM entries WHERE key = 'A'"), "1");
}

TEST_F(SqliteKeyValueStoreTest, ReadsAreServedFromMemory) {
  auto store = Open();
  store->SetInt("A", 1);
  store->Commit();
  // Changes the file behind the store's back. The store still answers 1, from its own copy.
  RawDatabase(path).Exec("UPDATE entries SET value = 99 WHERE key = 'A'");
  EXPECT_EQ(store->GetInt("A", 0), 1);
}

TEST_F(SqliteKeyValueStoreTest, AnotherProcessSeesWhatWasCommittedAndNothingElse) {
  auto store = Open();
  store->SetInt("Int", 42);
  store->SetString("Text", "from the parent ✓");
  store->Commit();
  store->SetInt("Int", 43);  // not committed yet

  auto read = [&] {
    ChildProcess child({{"TYCOON_STORE_CHILD", "read"}, {"TYCOON_STORE_PATH", path.string()}});
    // The output is read to its end before waiting for the exit, since a child blocked on a full
    // pipe would never finish.
    std::string output = child.ReadAll();
    EXPECT_EQ(child.Wait(), 0);
    return output;
  };
  EXPECT_EQ(read(), "Int=42\nText=from the parent ✓\nHas=1\n");
  store->Commit();
  EXPECT_EQ(read(), "Int=43\nText=from the parent ✓\nHas=1\n");
}

TEST_F(SqliteKeyValueStoreTest, ALockedFileKeepsTheChangesUntilACommitGetsThrough) {
  auto store = Open();
  store->SetInt("A", 1);
  store->Commit();
  {
    RawDatabase other(path);
    // Takes the write lock at once, not at the first write, so the store's commits fail from here
    // until the rollback.
    other.Exec("BEGIN IMMEDIATE");
    store->SetInt("A", 2);
    store->SetString("B", "b");
    // Three commits in a row fail, but the log may hold a single error for them.
    for (int frame = 0; frame < 3; ++frame) store->Commit();
    EXPECT_TRUE(store->IsFailingToSave());
    EXPECT_EQ(store->GetInt("A", 0), 2);
    const auto errors = log.Texts(LogLevel::Error);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("locked"), std::string::npos) << errors[0];
    other.Exec("ROLLBACK");
  }
  store->Commit();
  EXPECT_FALSE(store->IsFailingToSave());
  // Closes the file before it is opened again; with Open alone the new store would be built while
  // the old one still existed.
  store.reset();
  store = Open();
  EXPECT_EQ(store->GetInt("A", 0), 2);
  EXPECT_EQ(store->GetString("B", ""), "b");
  // Still the one error from the locked phase: neither the commit that got through nor the
  // reopening adds another.
  EXPECT_EQ(log.Texts(LogLevel::Error).size(), 1u);
}

// The file-size limit makes every write past it fail, as a full disk does.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    getrlimit(RLIMIT_FSIZE, &_previous);
    // A write past the limit raises SIGXFSZ, which ends the process by default. Ignored, it lets
    // the write fail with an error code that SQLite can report. This comes before the limit is
    // lowered, so no write meets the limit with the default action in place.
    _previousHandler = signal(SIGXFSZ, SIG_IGN);
    rlimit tight = _previous;
    // The soft limit may not exceed the hard one, or setrlimit would refuse it and the old limit
    // would stay.
    tight.rlim_cur = std::min(bytes, _previous.rlim_max);
    setrlimit(RLIMIT_FSIZE, &tight);
  }
  ~FileSizeLimit() {
    // The limit goes up again before the signal handler returns, the reverse of the order in the
    // constructor.
    setrlimit(RLIMIT_FSIZE, &_previous);
    signal(SIGXFSZ, _previousHandler);
  }
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;

 private:
  rlimit _previous{};
  sighandler_t _previousHandler;
};

TEST_F(SqliteKeyValueStoreTest, AFullDiskKeepsTheChangesAndTheFileWhole) {
  auto store = Open();
  store->SetString("MoneyKey", "100");
  store->Commit();
  const std::string big(1 << 20, 'x');
  {
    // The limit holds for each file the process writes, so it starts from the larger of database
    // and journal. The 8192 bytes on top leave a little room, far less than the 1,048,576 bytes of
    // the big text need.
    const auto largest =
        std::max(fs::file_size(path), fs::file_size(folder / "save.db-wal"));
    FileSizeLimit limit(largest + 8192);
    store->SetString("Big", big);
    store->SetString("MoneyKey", "200");
    store->Commit();
    store->Commit();
    EXPECT_TRUE(store->IsFailingToSave());
    // Big and MoneyKey. The second failed commit neither drops them nor counts them twice.
    EXPECT_EQ(store->DirtyCount(), 2u);
    EXPECT_EQ(log.Texts(LogLevel::Error).size(), 1u);
  }
  // The limit ended with the block above, so this commit writes the changes kept from the failed
  // ones.
  store->Commit();
  EXPECT_FALSE(store->IsFailingToSave());
  store.reset();

  EXPECT_EQ(RawDatabase(path).Query("PRAGMA integrity_check"), "ok");
  store = Open();
  EXPECT_EQ(store->GetString("MoneyKey", ""), "200");
  EXPECT_EQ(store->GetString("Big", ""), big);
}

TEST_F(SqliteKeyValueStoreTest, AFolderThatCannotHoldTheFileYetIsRetriedAtEachCommit) {
  // The folder "later" does not exist yet, so the file cannot be created.
  path = folder / "later" / "save.db";
  auto store = Open();
  EXPECT_FALSE(store->IsOpen());
  store->SetInt("A", 1);
  store->Commit();
  store->Commit();
  EXPECT_TRUE(store->IsFailingToSave());
  EXPECT_EQ(store->GetInt("A", 0), 1);
  // One line for the file and one for the changes kept, however many frames fail.
  EXPECT_EQ(log.Texts(LogLevel::Error).size(), 2u);

  // Nothing but the folder changes. The next commit opens the file and then writes the value kept
  // in memory since before.
  fs::create_directory(folder / "later");
  store->Commit();
  EXPECT_TRUE(store->IsOpen());
  EXPECT_FALSE(store->IsFailingToSave());
  store.reset();
  EXPECT_EQ(Open()->GetInt("A", 0), 1);
}

TEST_F(SqliteKeyValueStoreTest, ACellOfAnyStorageClassReadsAsTheTextOrIntegerItHolds) {
  {
    RawDatabase raw(path);
    // The value column has no declared type, so SQLite leaves each inserted value in its own
    // storage class: real, blob, integer or text.
    raw.Exec("CREATE TABLE entries (key TEXT PRIMARY KEY NOT NULL, value NOT NULL) WITHOUT ROWID");
    raw.Exec("INSERT INTO entries VALUES ('Real', 1.5), ('Blob', CAST('77' AS BLOB)), "
             "('Huge', 4294967296), ('Int', 7), ('Text', 'seven')");
  }
  auto store = Open();
  EXPECT_EQ(store->GetInt("Int", 0), 7);
  EXPECT_EQ(store->GetString("Int", ""), "7");
  EXPECT_EQ(store->GetString("Text", ""), "seven");
  // 4294967296 is 2 to the power of 32 and does not fit a 32-bit integer, but its decimal text is
  // complete.
  EXPECT_EQ(store->GetString("Huge", ""), "4294967296");
  EXPECT_EQ(store->GetString("Blob", ""), "77");
  EXPECT_EQ(store->GetString("Real", ""), "1.5") << "the reader decides that it does not parse";
  EXPECT_TRUE(log.Lines().empty());
}

// A save whose value column another tool gave INTEGER affinity: SQLite stores every text that
// looks like a number as a number, and one beyond 64 bits as an inexact REAL.
TEST_F(SqliteKeyValueStoreTest, ASaveWithATypedValueColumnKeepsItsMoneyAndLosesNoMoreDigits) {
  {
    RawDatabase raw(path);
    raw.Exec("CREATE TABLE entries (key TEXT PRIMARY KEY NOT NULL, value INTEGER NOT NULL) "
             "WITHOUT ROWID");
    raw.Exec("INSERT INTO entries VALUES ('MoneyKey', '12345'), ('InvestorsKey', '70'), "
             "('GoldKey', '123456789012345678901234567890'), ('LevelKey1', 4)");
    // Confirms the premise of the test: the money was inserted as text and the column turned it
    // into an integer. The 30 digits of GoldKey are already inexact at this point, so there is no
    // exact value left to compare.
    ASSERT_EQ(raw.Query("SELECT typeof(value) FROM entries WHERE key = 'MoneyKey'"), "integer");
  }
  // Thirty digits, beyond 64 bits: in the INTEGER column this text would become an inexact REAL,
  // so it survives only if the table was made again.
  const std::string big = "987654321098765432109876543210";
  {
    auto store = Open();
    EXPECT_EQ(store->GetString("MoneyKey", ""), "12345");
    EXPECT_EQ(store->GetString("InvestorsKey", ""), "70");
    EXPECT_EQ(store->GetInt("LevelKey1", 0), 4);
    EXPECT_EQ(log.Count("declared type INTEGER"), 1u);
    store->SetString("MoneyKey", big);
  }
  auto store = Open();
  EXPECT_EQ(store->GetString("MoneyKey", ""), big) << "written as text, every digit kept";
  // The log spans both openings, so a count that is still 1 means the second one found no typed
  // column.
  EXPECT_EQ(log.Count("declared type"), 1u) << "the table was made again once";
}

// Runs killed before they close leave the journal as large as it grew.
TEST_F(SqliteKeyValueStoreTest, TheJournalIsEmptiedWhenTheSaveIsOpenedAndKeptSmallAfterwards) {
  SqliteStorageBackend::Options rarely;
  // An hour is longer than the test, so no timed checkpoint empties the journal while it is being
  // filled.
  rarely.checkpointInterval = std::chrono::hours{1};
  auto killed = std::make_unique<SqliteKeyValueStore>(path, rarely);
  const std::string value(4000, 'x');
  // 200 frames of 10 values with some 4000 characters each come to about 8 million bytes, well
  // over the 4 million asked for below.
  for (int frame = 0; frame < 200; ++frame) {
    for (int key = 0; key < 10; ++key) {
      killed->SetString("Key" + std::to_string(key), value + std::to_string(frame));
    }
    killed->Commit();
  }
  const fs::path journal = path.string() + "-wal";
  ASSERT_GT(fs::file_size(journal), 4'000'000u);
  // Opened while the first still holds the file, as after a kill: nothing is lost and the
  // journal shrinks.
  SqliteStorageBackend::Options often;
  // With an interval of 0 every commit is due for a checkpoint.
  often.checkpointInterval = std::chrono::milliseconds{0};
  SqliteKeyValueStore next(path, often);
  // Frame 199 was the last one written, so its number at the end shows that emptying the journal
  // lost no commit.
  EXPECT_EQ(next.GetString("Key3", ""), value + "199");
  EXPECT_EQ(fs::file_size(journal), 0u);
  // The other store is still open, so closing this one does not make SQLite remove the journal
  // file, and its size can still be read below.
  killed.reset();
  // 400 values of about 4000 characters are some 1.6 million bytes, more than the bound below. The
  // journal can stay under it only by being reused from its start.
  for (int frame = 0; frame < 400; ++frame) {
    next.SetString("Key" + std::to_string(frame % 10), value + std::to_string(frame));
    next.Commit();
  }
  EXPECT_LE(fs::file_size(journal), 1'100'000u);
}

TEST_F(SqliteKeyValueStoreTest, AnExistingFileWithoutASavedGameIsReported) {
  struct Case {
    const char* name;
    std::function<void()> make;
    const char* says;
  };
  const Case cases[] = {
      {"empty file", [&] { TempFolder::WriteFile(path, ""); }, "(the file is empty)"},
      {"no table",
       [&] {
         RawDatabase raw(path);
         raw.Exec("CREATE TABLE other (x)");
       },
       "(it has no table of saved values)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Removes the save that the previous case left behind, so that each case starts from the file
    // it makes itself.
    fs::remove(path);
    c.make();
    CapturingLog caseLog;
    {
      auto store = Open();
      // Not committed: leaving the block closes the store, and that saves the value which the
      // second opening reads.
      store->SetInt("A", 1);
    }
    const auto warnings = caseLog.Texts(LogLevel::Warning);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("no saved game was found in " + path.string()), std::string::npos)
        << warnings[0];
    EXPECT_NE(warnings[0].find(c.says), std::string::npos) << warnings[0];
    CapturingLog again;
    // The file now holds a table of saved values, so opening it again gives no warning.
    EXPECT_EQ(Open()->GetInt("A", 0), 1);
    EXPECT_TRUE(again.Lines().empty());
  }
  fs::remove(path);
  CapturingLog fresh;
  Open();
  EXPECT_TRUE(fresh.Lines().empty()) << "no file at all is simply a new game";
}

// A save that exists on disk, for damaging: the database file after closing, and a copy of the
// database file with its journal taken while later changes were still only in the journal.
struct RealSave {
  // The closed file is complete by itself. The other two belong together: the changed values of
  // Key0 and Key399 are in the journal, and the database file alone still has the old ones.
  std::string closed;
  std::string open;
  std::string openJournal;
};

// Builds both states from one database in the given folder and returns their bytes, then removes
// the file so that the folder can be used for the test's own save.
RealSave MakeRealSave(const fs::path& folder) {
  const fs::path path = folder / "real.db";
  RealSave save;
  {
    SqliteKeyValueStore store(path);
    // 400 values of 200 characters are 80,000 bytes, enough for the more than 16 blocks of 4096
    // bytes (65,536) that the damage test relies on.
    for (int i = 0; i < 400; ++i) {
      store.SetString("Key" + std::to_string(i), std::string(200, static_cast<char>('a' + i % 26)));
    }
  }
  // Read after the block has closed the store, when the journal has been folded into the file.
  save.closed = TempFolder::ReadFile(path);
  {
    SqliteStorageBackend::Options options;
    options.checkpointInterval = std::chrono::hours{1};
    SqliteKeyValueStore store(path, options);
    store.SetString("Key0", "changed");
    store.SetString("Key399", "changed");
    store.Commit();
    // Both files are read while the store is open. Closing it would fold the two changes into the
    // database and leave no journal to copy.
    save.open = TempFolder::ReadFile(path);
    save.openJournal = TempFolder::ReadFile(folder / "real.db-wal");
  }
  fs::remove(path);
  return save;
}

TEST_F(SqliteKeyValueStoreTest, ADamagedFileIsKeptAsideAndANewSaveStarts) {
  const RealSave real = MakeRealSave(folder.Path());
  ASSERT_GT(real.closed.size(), 16u * 4096);
  ASSERT_GT(real.openJournal.size(), 2u * 4096);
  std::string random(8192, '\0');
  // A fixed seed gives the same bytes in every run.
  std::mt19937 generator(7);
  for (char& c : random) c = static_cast<char>(generator());
  std::string brokenPage = real.closed;
  // Fills bytes 12288 to 16383 and leaves the start of the file intact, so the header still looks
  // right and the damage shows only further in.
  std::fill(brokenPage.begin() + 3 * 4096, brokenPage.begin() + 4 * 4096, '\x5a');
  // The length of 16 keeps the zero byte that ends SQLite's signature. With 4080 filler bytes the
  // file is 4096 long: a true signature in front of nonsense.
  std::string forgedHeader = std::string("SQLite format 3\0", 16) + std::string(4080, '\x7f');

  struct Case {
    const char* name;
    std::string bytes;
    std::string journal;  // none when empty
  };
  const Case cases[] = {
      {"notes", "my notes about the game\n", ""},
      {"random bytes", random, ""},
      {"a page overwritten", brokenPage, ""},
      {"cut short", real.closed.substr(0, real.closed.size() * 2 / 5), ""},
      {"a forged header", forgedHeader, ""},
      // The journal must not be folded into a damaged file nor deleted.
      {"cut short, with its journal", real.open.substr(0, real.open.size() / 3), real.openJournal},
      {"notes, with a journal", "my notes", real.openJournal},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A folder for each case, so the name save.db.damaged is free and no number is added to it.
    TempFolder caseFolder;
    const fs::path save = caseFolder / "save.db";
    TempFolder::WriteFile(save, c.bytes);
    if (!c.journal.empty()) TempFolder::WriteFile(caseFolder / "save.db-wal", c.journal);
    // The log belongs to the whole test; cleared here, it holds one error per case, and the last
    // check of the loop shows that reopening adds none.
    log.Clear();
    {
      SqliteKeyValueStore store(save);
      ASSERT_EQ(store.DamagedFileKeptAs(), caseFolder / "save.db.damaged");
      EXPECT_TRUE(store.IsOpen());
      EXPECT_FALSE(store.HasKey("Key1"));
      const auto errors = log.Texts(LogLevel::Error);
      ASSERT_EQ(errors.size(), 1u);
      EXPECT_NE(errors[0].find(save.string()), std::string::npos) << errors[0];
      EXPECT_NE(errors[0].find("save.db.damaged"), std::string::npos) << errors[0];
      store.SetInt("Fresh", 1);
    }
    EXPECT_EQ(TempFolder::ReadFile(caseFolder / "save.db.damaged"), c.bytes) << "kept unchanged";
    // The journal moves with its file and keeps the suffix "-wal" after the new name, which is
    // where SQLite looks for it, so the kept pair still belongs together.
    EXPECT_EQ(TempFolder::ReadFile(caseFolder / "save.db.damaged-wal"), c.journal);

    SqliteKeyValueStore reopened(save);
    EXPECT_FALSE(reopened.DamagedFileKeptAs().has_value());
    EXPECT_EQ(reopened.GetInt("Fresh", 0), 1);
    EXPECT_EQ(reopened.GetString("Key1", "none"), "none");
    EXPECT_EQ(log.Texts(LogLevel::Error).size(), 1u);
  }
}

// The other way round: a sound file with its journal opens with every change in the journal.
TEST_F(SqliteKeyValueStoreTest, ASoundFileCopiedWithItsJournalHoldsEveryChange) {
  const RealSave real = MakeRealSave(folder.Path());
  TempFolder::WriteFile(path, real.open);
  TempFolder::WriteFile(folder / "save.db-wal", real.openJournal);
  auto store = Open();
  EXPECT_FALSE(store->DamagedFileKeptAs().has_value());
  EXPECT_EQ(store->GetString("Key0", ""), "changed");
  // Key1 was not changed later and comes from the database file, where entry 1 is filled with the
  // letter after 'a'. Key0 and Key399 come from the journal.
  EXPECT_EQ(store->GetString("Key1", ""), std::string(200, 'b'));
  EXPECT_EQ(store->GetString("Key399", ""), "changed");
  EXPECT_TRUE(log.Lines().empty());
}

TEST_F(SqliteKeyValueStoreTest, AnotherDamagedFileNeverReplacesOneKeptBefore) {
  TempFolder::WriteFile(path, "first");
  EXPECT_EQ(Open()->DamagedFileKeptAs(), folder / "save.db.damaged");
  // The first opening left a new, sound save at this path and closed it at the end of its
  // statement. Overwriting it makes a second damaged file while the first kept one still has its
  // name.
  TempFolder::WriteFile(path, "second");
  EXPECT_EQ(Open()->DamagedFileKeptAs(), folder / "save.db.damaged-2");
  EXPECT_EQ(TempFolder::ReadFile(folder / "save.db.damaged"), "first");
  EXPECT_EQ(TempFolder::ReadFile(folder / "save.db.damaged-2"), "second");
  EXPECT_EQ(Open()->GetInt("Anything", 5), 5) << "the new save is sound";
  // The third opening found a sound save, so it put nothing aside.
  EXPECT_FALSE(fs::exists(folder / "save.db.damaged-3"));
}

}  // namespace
}  // namespace tycoon
