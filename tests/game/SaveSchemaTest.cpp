/*
 * Checks the save schema from both ends: the declarations themselves, a real exported save read
 * back through them, and the source tree that must not repeat a key's spelling. The tests gather
 * the declared keys from the schema's owners through one helper, so a key added to an owner is
 * covered without touching most of them. The fixture test copies each saved value into a memory
 * store and reads it as its declaration's kind, then asks the store what was unreadable.
 */
#include "game/SaveSchema.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "economy/SaveKeys.h"
#include "savefile/SaveText.h"
#include "platform/testing/MemoryKeyValueStore.h"
#include "support/TempFolder.h"

namespace tycoon {
namespace {

namespace fs = std::filesystem;

std::vector<SavedKey> AllKeys() {
  std::vector<SavedKey> keys;
  for (const auto& owner : SaveSchema::Owners()) keys.insert(keys.end(), owner.keys.begin(), owner.keys.end());
  return keys;
}

// The set refuses a second insert of the same name, so two owners declaring one key fail here with
// that key's name.
TEST(SaveSchemaTest, EachKeyIsDeclaredOnceByOneOwner) {
  std::set<std::string_view> names;
  for (const SavedKey& key : AllKeys()) {
    EXPECT_TRUE(names.insert(key.Name()).second) << key.Name() << " is declared twice";
    // The size check comes first because substr throws when the name is shorter than three
    // characters; it also refuses a bare "Key".
    EXPECT_TRUE(key.Name().size() > 3 && key.Name().substr(key.Name().size() - 3) == "Key")
        << key.Name();
  }
  // Adding or removing a declaration means changing this number too.
  EXPECT_EQ(names.size(), 41u);
  // A mine's key with its save id is never another declared key.
  for (const SavedKey& key : AllKeys()) {
    // For example LevelKey becomes "LevelKey12", and looking that up must lead back to LevelKey.
    if (key.IsPerObject()) {
      EXPECT_EQ(SaveSchema::Find(key.For(12))->Name(), key.Name());
    }
  }
  // A per-object key needs its id, the id must be a number, and a key of the whole game takes
  // none.
  EXPECT_FALSE(SaveSchema::Find("LevelKey"));
  EXPECT_FALSE(SaveSchema::Find("LevelKeyX"));
  EXPECT_FALSE(SaveSchema::Find("MoneyKey1"));
}

// A real save, exported from two hours of the simulator's play: every key the game wrote in it
// is declared, and every value reads as its declaration says, with nothing unreadable.
TEST(SaveSchemaTest, EveryKeyOfARealSaveIsDeclaredAndReadsWhole) {
  const auto read = SaveText::Read(TempFolder::ReadFile(
      std::string(TYCOON_SOURCE_DIR) + "/tests/game/fixtures/two-hours-of-play.save.txt"));
  ASSERT_TRUE(std::holds_alternative<SaveText::Contents>(read));
  MemoryKeyValueStore store;
  std::size_t checked = 0;
  for (const auto& entry : std::get<SaveText::Contents>(read).entries) {
    if (entry.key.rfind("Sim", 0) == 0) continue;  // the simulator's own bookkeeping
    const auto key = SaveSchema::Find(entry.key);
    // Stops the test here, since the key is dereferenced below.
    ASSERT_TRUE(key) << entry.key << " is saved but declared by no owner";
    if (const auto* number = std::get_if<std::int32_t>(&entry.value)) {
      store.SetInt(entry.key, *number);
    } else {
      store.SetString(entry.key, std::get<std::string>(entry.value));
    }
    switch (key->KindOf()) {
      case SavedKey::Kind::Flag:
      case SavedKey::Kind::Count:
        // The value itself is not compared; a failed read is looked for in UnreadableKeys after
        // the loop.
        key->ReadInt(store, entry.key);
        break;
      case SavedKey::Kind::Amount:
        EXPECT_NE(key->ReadAmountText(store, entry.key, "none"), "none") << entry.key;
        break;
      case SavedKey::Kind::DateTime:
        break;
    }
    ++checked;
  }
  // Without this an empty or truncated fixture would pass, having checked nothing.
  EXPECT_GT(checked, 300u);
  EXPECT_TRUE(store.UnreadableKeys().empty());
}

// A saved key spelled a second time can drift from the first; every other file takes it from
// SaveKeys.
TEST(SaveSchemaTest, NoOtherFileUnderSrcSpellsASavedKey) {
  const fs::path src = fs::path(TYCOON_SOURCE_DIR) / "src";
  std::vector<std::string> faults;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(src)) {
    const fs::path& path = entry.path();
    if (!entry.is_regular_file() || path.filename() == "SaveKeys.h" ||
        (path.extension() != ".h" && path.extension() != ".cpp")) {
      continue;
    }
    std::ifstream in(path);
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
      // Text after // is dropped so a comment may name a key; with no // find gives npos and the
      // whole line stays.
      const std::string code = line.substr(0, line.find("//"));
      for (const SavedKey& key : AllKeys()) {
        // The quotes on both sides make it an exact match: "LevelKey1" or a longer name ending in
        // LevelKey is not reported.
        if (code.find('"' + std::string(key.Name()) + '"') != std::string::npos) {
          faults.push_back(fs::relative(path, src).generic_string() + ":" +
                           std::to_string(number) + ": \"" + std::string(key.Name()) + "\"");
        }
      }
    }
  }
  std::string report;
  for (const std::string& fault : faults) report += "\n  src/" + fault;
  EXPECT_TRUE(faults.empty()) << "saved keys spelled outside SaveKeys.h:" << report;
}

TEST(SaveSchemaTest, AnObjectKeyIsTheNameFollowedByTheSaveIdInDecimal) {
  // Nothing separates name and id, and the id is not padded; zero and negative ids are written out
  // like the others.
  EXPECT_EQ(SaveKeys::ForObject(SaveKeys::LevelKey, 2), "LevelKey2");
  EXPECT_EQ(SaveKeys::ForObject(SaveKeys::LockLevelStatusKey, 0), "LockLevelStatusKey0");
  EXPECT_EQ(SaveKeys::ForObject(SaveKeys::IsUpgraded1Key, 12), "IsUpgraded1Key12");
  EXPECT_EQ(SaveKeys::ForObject(SaveKeys::IncomeKey, -3), "IncomeKey-3");
  // Each key holds its own name.
  EXPECT_EQ(SaveKeys::MoneyKey, "MoneyKey");
  EXPECT_EQ(SaveKeys::AcceleratorCounterDateKey, "AcceleratorCounterDateKey");
}

}  // namespace
}  // namespace tycoon
