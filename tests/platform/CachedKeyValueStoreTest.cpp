/*
 * Tests a store that answers reads from memory and saves changes in batches. The backend's entries
 * are loaded at opening, setters alter the memory and mark keys as changed, and Commit hands the
 * changed keys to the backend as one batch. A failed batch leaves them marked for the next Commit,
 * and destroying the store commits a last time. The recording backend keeps its state in the
 * fixture, so tests can inspect it after the store is gone.
 */
#include "platform/CachedKeyValueStore.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/testing/CapturingLog.h"

namespace tycoon {
namespace {

// A backend that records each batch and fails while told to.
struct RecordingBackend final : StorageBackend {
  // Kept apart from the backend because the store owns the backend and destroys it, while tests
  // read these records afterwards and open further stores over them.
  struct Shared {
    std::vector<Entry> initial;
    std::vector<std::map<std::string, Value>> batches;
    std::map<std::string, Value> durable;
    int opens = 0;
    bool failing = false;
  };
  explicit RecordingBackend(Shared& s) : shared(s) {}

  // Returns the preset entries only. What earlier stores wrote to durable is not loaded again, so
  // a reopened store starts from initial.
  std::vector<Entry> Open() override {
    ++shared.opens;
    return shared.initial;
  }
  WriteResult WriteBatch(const std::vector<Entry>& entries) override {
    // Fails before anything is recorded, so a batch is either wholly in durable or not at all.
    if (shared.failing) return WriteResult::Failed("disk full");
    std::map<std::string, Value> batch;
    for (const auto& entry : entries) {
      // emplace reports false for a key already present, which catches a store that sends one key
      // twice in a batch.
      EXPECT_TRUE(batch.emplace(entry.key, entry.value).second) << "twice in one batch";
      shared.durable[entry.key] = entry.value;
    }
    shared.batches.push_back(std::move(batch));
    return WriteResult::Written();
  }
  Shared& shared;
};

using Value = StorageBackend::Value;

class CachedKeyValueStoreTest : public ::testing::Test {
 protected:
  std::unique_ptr<CachedKeyValueStore> Open() {
    return std::make_unique<CachedKeyValueStore>(std::make_unique<RecordingBackend>(backend));
  }
  // Outlives the stores, which are locals of the test bodies, so the commit made on destruction
  // can still write here.
  RecordingBackend::Shared backend;
  CapturingLog log;
};

TEST_F(CachedKeyValueStoreTest, ServesWhatTheBackendHeldAtOpen) {
  backend.initial = {{"LevelKey1", Value(7)}, {"MoneyKey", Value(std::string("123"))}};
  auto store = Open();
  EXPECT_EQ(backend.opens, 1);
  EXPECT_EQ(store->GetInt("LevelKey1", 1), 7);
  EXPECT_EQ(store->GetString("MoneyKey", ""), "123");
  EXPECT_FALSE(store->HasKey("GoldKey"));
  store->Commit();
  EXPECT_TRUE(backend.batches.empty()) << "nothing changed, nothing written";
}

TEST_F(CachedKeyValueStoreTest, CommitWritesEachChangedKeyOnceWithItsLatestValue) {
  backend.initial = {{"Same", Value(5)}, {"Kept", Value(1)}};
  auto store = Open();
  store->SetInt("A", 1);
  store->SetInt("A", 2);
  store->SetString("B", "x");
  store->SetInt("B", 3);  // the later write decides the type too
  store->SetInt("Same", 5);  // no change
  // Only A and B count: two writes to A are one change, and Same was set to the value it already
  // had.
  EXPECT_EQ(store->DirtyCount(), 2u);
  EXPECT_TRUE(backend.batches.empty()) << "writes wait for the commit";

  store->Commit();
  ASSERT_EQ(backend.batches.size(), 1u);
  EXPECT_EQ(backend.batches[0], (std::map<std::string, Value>{{"A", Value(2)}, {"B", Value(3)}}));
  EXPECT_EQ(store->DirtyCount(), 0u);

  store->Commit();
  EXPECT_EQ(backend.batches.size(), 1u);
  // Setting a key back to what it was before an uncommitted change still writes it.
  store->SetInt("Kept", 9);
  store->SetInt("Kept", 1);
  store->Commit();
  ASSERT_EQ(backend.batches.size(), 2u);
  EXPECT_EQ(backend.batches[1], (std::map<std::string, Value>{{"Kept", Value(1)}}));
}

TEST_F(CachedKeyValueStoreTest, AWholeNumberIsReadAndCommittedAsItsLatestText) {
  backend.initial = {{"MoneyKey", Value(std::string("123"))}};
  auto store = Open();
  // The number is compared through its decimal text, so 123 equals the loaded string and marks
  // nothing.
  store->SetWholeNumber("MoneyKey", BigInteger(123));
  EXPECT_EQ(store->DirtyCount(), 0u) << "the text the backend holds";
  // Fifty digits, beyond any built-in integer, so the value has to survive as text without loss.
  const BigInteger big("-98765432109876543210987654321098765432109876543210");
  for (int i = 1; i <= 3; ++i) store->SetWholeNumber("MoneyKey", big * i);
  store->SetWholeNumber("GoldKey", BigInteger(0));
  EXPECT_EQ(store->GetString("MoneyKey", ""), (big * 3).str());
  // The 7 is the caller's default, returned because the stored type does not match.
  EXPECT_EQ(store->GetInt("MoneyKey", 7), 7) << "a text, not an integer";
  store->Commit();
  ASSERT_EQ(backend.batches.size(), 1u);
  EXPECT_EQ(backend.batches[0], (std::map<std::string, Value>{{"GoldKey", Value(std::string("0"))},
                                                              {"MoneyKey", Value((big * 3).str())}}));

  store->SetWholeNumber("MoneyKey", big * 3);
  store->Commit();
  EXPECT_EQ(backend.batches.size(), 1u) << "the same number again costs no write";
  // A later setter of another kind must displace a whole number still waiting to be saved.
  // Otherwise the commit would write the digits of big over "text", and GoldKey as the text "5"
  // instead of the integer 5.
  store->SetWholeNumber("MoneyKey", big);
  store->SetString("MoneyKey", "text");
  store->SetWholeNumber("GoldKey", BigInteger(5));
  store->SetInt("GoldKey", 5);
  store->Commit();
  ASSERT_EQ(backend.batches.size(), 2u);
  EXPECT_EQ(backend.batches[1], (std::map<std::string, Value>{{"GoldKey", Value(5)},
                                                              {"MoneyKey", Value(std::string("text"))}}));
}

TEST_F(CachedKeyValueStoreTest, AFailedCommitKeepsEveryChangeAndRetriesWithOneErrorPerStreak) {
  auto store = Open();
  // The second round proves that a successful commit ends the streak, so that a new failure is
  // logged again.
  for (int streak = 0; streak < 2; ++streak) {
    log.Clear();
    backend.failing = true;
    store->SetInt("Frame", streak * 10 + 1);
    store->Commit();
    // A change made while saving fails joins the one already waiting, hence two changed keys
    // below. The three failed commits together log a single error.
    store->SetString("Text", "later " + std::to_string(streak));
    store->Commit();
    store->Commit();
    EXPECT_TRUE(store->IsFailingToSave());
    EXPECT_EQ(store->DirtyCount(), 2u);
    EXPECT_EQ(store->GetInt("Frame", 0), streak * 10 + 1) << "reads go on from memory";
    const auto errors = log.Texts(LogLevel::Error);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("disk full"), std::string::npos) << errors[0];

    backend.failing = false;
    store->Commit();
    EXPECT_FALSE(store->IsFailingToSave());
    EXPECT_EQ(store->DirtyCount(), 0u);
    EXPECT_EQ(backend.durable["Frame"], Value(streak * 10 + 1));
    EXPECT_EQ(backend.durable["Text"], Value("later " + std::to_string(streak)));
    // The count is still one: the commit that succeeds adds no error.
    EXPECT_EQ(log.Texts(LogLevel::Error).size(), 1u);
  }
}

TEST_F(CachedKeyValueStoreTest, ClosingCommitsAndSaysWhenItCouldNot) {
  {
    // The inner scope destroys the store before the checks, so the write can come only from its
    // closing commit.
    auto store = Open();
    store->SetInt("A", 1);
  }
  EXPECT_EQ(backend.durable["A"], Value(1));
  EXPECT_TRUE(log.Lines().empty());

  backend.failing = true;
  {
    // This store loads the empty initial list, so setting A is a change. Its closing commit fails,
    // and durable keeps the 1 from the first store.
    auto store = Open();
    store->SetInt("A", 2);
  }
  EXPECT_EQ(backend.durable["A"], Value(1));
  EXPECT_EQ(log.Texts(LogLevel::Error).size(), 2u) << "the failure and the loss at closing";
  EXPECT_EQ(log.Count("1 unsaved changes"), 1u);
}

}  // namespace
}  // namespace tycoon
