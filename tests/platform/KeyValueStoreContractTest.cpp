/*
 * Runs one set of expectations against two key-value stores, one in memory and one in an SQLite
 * file, so that code tested on the first behaves the same on the second. A small adapter per store
 * gives access to it and a way to reopen it. The typed suite builds a new adapter for every test
 * and store type. Most tests write, reopen and then read, which checks what was saved as well as
 * what was set.
 */
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>

#include "platform/KeyValueStore.h"
#include "support/TempFolder.h"
#include "platform/native/SqliteKeyValueStore.h"
#include "platform/testing/MemoryKeyValueStore.h"

namespace tycoon {
namespace {

// The game runs against the SQLite store and its tests against the memory store: both must
// answer alike. Reopen() closes and opens the SQLite store between writes and reads.
struct MemoryStore {
  KeyValueStore& Store() { return store; }
  // The values live in the object itself, so replacing it would lose them; reads after this go to
  // the same store.
  void Reopen() {}
  MemoryKeyValueStore store;
};

struct SqliteStore {
  SqliteStore() : store(std::make_unique<SqliteKeyValueStore>(folder / "save.db")) {}
  KeyValueStore& Store() { return *store; }
  void Reopen() {
    // The old store has to be gone before the new one is built. A plain assignment would construct
    // the second while the first still held the file. The tests call no Commit, so closing is the
    // last chance for their changes to reach the file.
    store.reset();
    store = std::make_unique<SqliteKeyValueStore>(folder / "save.db");
  }
  // Declared before the store because the store's path is made from it, and destroyed after it, so
  // the folder is still there while the database closes.
  TempFolder folder;
  std::unique_ptr<SqliteKeyValueStore> store;
};

template <typename Fixture>
class KeyValueStoreContract : public ::testing::Test {
 protected:
  Fixture fixture;
  KeyValueStore& Store() { return fixture.Store(); }
};

using Stores = ::testing::Types<MemoryStore, SqliteStore>;
TYPED_TEST_SUITE(KeyValueStoreContract, Stores);

TYPED_TEST(KeyValueStoreContract, MissingKeysGiveTheDefault) {
  EXPECT_EQ(this->Store().GetInt("LevelKey1", 1), 1);
  EXPECT_EQ(this->Store().GetString("MoneyKey", "none"), "none");
  EXPECT_FALSE(this->Store().HasKey("MoneyKey"));
}

TYPED_TEST(KeyValueStoreContract, AKeyHoldsWhicheverKindWasWrittenLast) {
  auto& store = this->Store();
  store.SetInt("A", 5);
  store.SetString("B", "text");
  // C goes from text to integer and D from integer to text, so a store that kept the two kinds
  // side by side would answer with a stale value for one of them.
  store.SetString("C", "first");
  store.SetInt("C", 3);
  store.SetInt("D", 4);
  store.SetString("D", "");
  this->fixture.Reopen();
  auto& reopened = this->Store();

  EXPECT_EQ(reopened.GetInt("A", -1), 5);
  EXPECT_EQ(reopened.GetString("A", "default"), "5") << "an integer reads as its decimal text";
  EXPECT_EQ(reopened.GetString("B", "default"), "text");
  EXPECT_EQ(reopened.GetInt("B", -1), -1) << "a text that spells no integer";
  EXPECT_EQ(reopened.GetInt("C", -1), 3);
  EXPECT_EQ(reopened.GetString("C", "default"), "3");
  EXPECT_EQ(reopened.GetString("D", "default"), "") << "an empty text is a value";
  EXPECT_EQ(reopened.GetInt("D", -1), -1);
  for (const char* key : {"A", "B", "C", "D"}) EXPECT_TRUE(reopened.HasKey(key)) << key;
}

TYPED_TEST(KeyValueStoreContract, AWholeNumberIsItsDecimalText) {
  auto& store = this->Store();
  // Sixty digits, far more than 64 bits can hold, so a detour through a machine integer would
  // show. Adding 1 changes the last digit, from 890 to 891 at the end, which a floating-point
  // value would lose.
  const BigInteger big("123456789012345678901234567890123456789012345678901234567890");
  store.SetWholeNumber("MoneyKey", big);
  store.SetWholeNumber("MoneyKey", big + 1);
  store.SetWholeNumber("Minus", BigInteger(-42));
  store.SetWholeNumber("Zero", BigInteger(0));
  store.SetInt("Int", 3);
  store.SetWholeNumber("Int", BigInteger(4));
  store.SetWholeNumber("Text", BigInteger(5));
  store.SetString("Text", "five");
  EXPECT_EQ(store.GetString("MoneyKey", ""), (big + 1).str()) << "before any commit";
  this->fixture.Reopen();
  auto& reopened = this->Store();
  EXPECT_EQ(reopened.GetString("MoneyKey", ""), (big + 1).str());
  EXPECT_EQ(reopened.GetString("Minus", ""), "-42");
  EXPECT_EQ(reopened.GetString("Zero", ""), "0");
  EXPECT_EQ(reopened.GetString("Int", ""), "4");
  EXPECT_EQ(reopened.GetInt("Int", -1), 4) << "a text of a 32-bit integer reads as it";
  EXPECT_EQ(reopened.GetInt("MoneyKey", -1), -1) << "beyond 32 bits";
  EXPECT_EQ(reopened.GetString("Text", ""), "five");
}

TYPED_TEST(KeyValueStoreContract, KeysAreCaseSensitiveAndExact) {
  auto& store = this->Store();
  store.SetInt("MoneyKey", 1);
  store.SetInt("moneykey", 2);
  store.SetInt("MoneyKey ", 3);
  // The explicit length of 9 counts five letters, the zero byte and three letters. Built from the
  // bare literal, the key would end at the zero byte and be "Money", which must stay missing
  // below.
  store.SetInt(std::string_view("Money\0Key", 9), 4);
  this->fixture.Reopen();
  auto& reopened = this->Store();
  EXPECT_EQ(reopened.GetInt("MoneyKey", 0), 1);
  EXPECT_EQ(reopened.GetInt("moneykey", 0), 2);
  EXPECT_EQ(reopened.GetInt("MoneyKey ", 0), 3);
  EXPECT_EQ(reopened.GetInt(std::string_view("Money\0Key", 9), 0), 4);
  EXPECT_FALSE(reopened.HasKey("Money"));
}

TYPED_TEST(KeyValueStoreContract, KeepsTheWholeRangeOfIntegers) {
  auto& store = this->Store();
  store.SetInt("Min", std::numeric_limits<std::int32_t>::min());
  store.SetInt("Max", std::numeric_limits<std::int32_t>::max());
  store.SetInt("Zero", 0);
  store.SetInt("Minus", -1);
  this->fixture.Reopen();
  auto& reopened = this->Store();
  EXPECT_EQ(reopened.GetInt("Min", 0), std::numeric_limits<std::int32_t>::min());
  EXPECT_EQ(reopened.GetInt("Max", 0), std::numeric_limits<std::int32_t>::max());
  // The default differs from the stored value, so a lost key cannot pass for a stored 0.
  EXPECT_EQ(reopened.GetInt("Zero", 7), 0);
  EXPECT_EQ(reopened.GetInt("Minus", 7), -1);
}

}  // namespace
}  // namespace tycoon
