/*
 * Carries a save from one SQLite file through the exported text into another and compares the two
 * entry by entry, then checks the summary shown for a text before it is imported. The helpers turn
 * a save file into sorted entries and a text into its contents, so each test deals only with the
 * values.
 */
#include "game/SaveTransfer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/ContentLoader.h"
#include "platform/native/SqliteKeyValueStore.h"
#include "platform/native/SqliteStorageBackend.h"
#include "savefile/SaveText.h"
#include "support/TempFolder.h"

namespace tycoon {
namespace {

using Entry = StorageBackend::Entry;

// The backend lives only for this call, so the file is closed again before the next one opens it.
// Sorting lets two saves be compared index by index whatever order their rows come in.
std::vector<Entry> EntriesOf(const std::filesystem::path& save) {
  SqliteStorageBackend backend(save);
  std::vector<Entry> entries = backend.Open();
  std::sort(entries.begin(), entries.end(), [](auto& a, auto& b) { return a.key < b.key; });
  return entries;
}

SaveText::Contents Read(const std::string& text) {
  auto read = SaveText::Read(text);
  // A refusal is recorded as a failure with its message, and the caller goes on with empty
  // contents instead of std::get throwing.
  if (const auto* refusal = std::get_if<SaveText::Refusal>(&read)) {
    ADD_FAILURE() << refusal->message;
    return {};
  }
  return std::get<SaveText::Contents>(std::move(read));
}

TEST(SaveTransferTest, AGameMovesBetweenTwoSaveFilesKeyForKey) {
  TempFolder folder;
  const auto from = folder / "from.db";
  const auto to = folder / "to.db";
  {
    SqliteKeyValueStore store(from);
    // Has 29 digits, more than a 64-bit integer can hold, so it survives only if it is never
    // narrowed on the way.
    store.SetWholeNumber("MoneyKey", BigInteger("98765432109876543210987654321"));
    store.SetString("TimeKey", "2026-12-24 06:50:00Z");
    store.SetInt("IsOpenedKey1", 1);
    store.SetInt("LevelKey1", -7);
    // The length is given because a plain literal would end at the zero byte and store an empty
    // string.
    store.SetString("Odd", std::string("\0\xff", 2));
  }
  {
    // What the other machine held is gone after the import, not mixed in.
    SqliteKeyValueStore store(to);
    store.SetInt("IsOpenedKey9", 1);
    store.SetString("MoneyKey", "5");
  }
  const std::string text = std::get<std::string>(SaveTransfer::Export(EntriesOf(from), UtcTime{}));
  {
    SqliteStorageBackend backend(to);
    backend.Open();
    const WriteResult replaced = backend.ReplaceAll(Read(text).entries);
    ASSERT_TRUE(replaced) << replaced.Error();
  }
  // Just the five keys seeded in the first file; an IsOpenedKey9 left over from the second would
  // make six.
  EXPECT_EQ(EntriesOf(to).size(), 5u);
  EXPECT_EQ(EntriesOf(to).front().key, EntriesOf(from).front().key);
  const auto a = EntriesOf(from);
  const auto b = EntriesOf(to);
  // Must stop the test on a mismatch, because the loop indexes b by the size of a.
  ASSERT_EQ(a.size(), b.size());
  for (std::size_t i = 0; i < a.size(); ++i) {
    EXPECT_EQ(a[i].key, b[i].key);
    EXPECT_EQ(a[i].value, b[i].value) << a[i].key;
  }
}

// A text exported by tycoon-save from two hours of the simulator's play.
TEST(SaveTransferTest, ARealExportedSaveShowsWhatItHolds) {
  const std::string text = TempFolder::ReadFile(std::string(TYCOON_SOURCE_DIR) +
                                                "/tests/game/fixtures/two-hours-of-play.save.txt");
  const SaveText::Contents contents = Read(text);
  const GameContent content = ContentLoader::LoadFolder(std::string(TYCOON_SOURCE_DIR) + "/content");
  const SaveTransfer::Preview preview = SaveTransfer::PreviewOf(contents, content);
  EXPECT_EQ(preview.money, "11.68 B");
  EXPECT_EQ(preview.gold, "0");
  EXPECT_EQ(preview.investors, "1.06 K");
  EXPECT_EQ(preview.minesOpen, 6);
  EXPECT_EQ(preview.mines, static_cast<int>(content.mines.size()));
  EXPECT_EQ(preview.exportedAt, "2026-12-24 07:01:02Z");
}

TEST(SaveTransferTest, ANewGameShowsItsStartingMoney) {
  SaveText::Contents empty;
  // With no entries and no mines in the content, money falls back to 10, the mine count reads 0 of
  // 0 and the export time is empty, which leaves the trailing space.
  const SaveTransfer::Preview preview = SaveTransfer::PreviewOf(empty, GameContent{});
  EXPECT_EQ(SaveTransfer::Describe(preview),
            "money 10, gold 0, investors 0, 0 of 0 mines open, exported ");
}

}  // namespace
}  // namespace tycoon
