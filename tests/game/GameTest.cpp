/*
 * Checks the life of a game without platform or views: when frames count, when the save is
 * committed, and what a restart reads back. Each test builds its game from the fixture's setup,
 * which lends the same store and clock every time. The tests therefore keep access to both after a
 * game has ended, and can open a second game on the same data.
 */
#include "game/Game.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <stdexcept>
#include <string>

#include "economy/SaveKeys.h"
#include "engine/Subscriptions.h"
#include "game/ContentLoader.h"
#include "platform/MemoryStringTables.h"
#include "platform/testing/CapturingLog.h"
#include "platform/testing/ManualClock.h"
#include "platform/testing/MemoryKeyValueStore.h"
#include "support/BorrowedClock.h"
#include "support/BorrowedStore.h"

namespace tycoon {
namespace {

// Counts the commits that reach the test's store.
class CountingStore final : public KeyValueStore {
 public:
  // Reads and writes go to the store in memory at once; Commit is only counted and not passed on,
  // so saved values can be read back without it.
  std::int32_t GetInt(std::string_view key, std::int32_t d) const override {
    return _inner.GetInt(key, d);
  }
  void SetInt(std::string_view key, std::int32_t value) override { _inner.SetInt(key, value); }
  std::string GetString(std::string_view key, std::string_view d) const override {
    return _inner.GetString(key, d);
  }
  void SetString(std::string_view key, std::string_view v) override { _inner.SetString(key, v); }
  bool HasKey(std::string_view key) const override { return _inner.HasKey(key); }
  void Commit() override { ++commits; }
  int commits = 0;

 private:
  MemoryKeyValueStore _inner;
};

class GameTest : public ::testing::Test {
 protected:
  // Each call makes new wrappers around the same store and clock. The two empty options leave out
  // the platform and the views.
  GameSetup Economy() {
    return GameSetup{ContentLoader::LoadFolder(std::string(TYCOON_SOURCE_DIR) + "/content"),
                     std::make_unique<testing::BorrowedStore>(store),
                     std::make_unique<testing::BorrowedClock>(clock), std::nullopt, std::nullopt};
  }
  CountingStore store;
  ManualClock clock;
};

TEST_F(GameTest, FramesRunOnlyBetweenStartAndShutdownAndEachCommits) {
  Game game(Economy());
  game.Frame(0.25);
  EXPECT_EQ(game.Loop().FrameCount(), 0);
  EXPECT_FALSE(game.IsRunning());
  game.Start();
  EXPECT_TRUE(game.IsRunning());
  game.Frame(0.25);
  // Counts as one frame and one commit, but adds only DefaultMaxDelta to the loop's time.
  game.Frame(5.0);  // capped
  EXPECT_EQ(game.Loop().FrameCount(), 2);
  EXPECT_DOUBLE_EQ(game.Loop().Time(), 0.25 + FrameLoop::DefaultMaxDelta);
  EXPECT_EQ(store.commits, 2);
  game.Shutdown();
  EXPECT_EQ(store.commits, 3);  // what the last frame left
  EXPECT_FALSE(game.IsRunning());
  // After the shutdown a frame and a second shutdown change nothing: the counts stay at 2 frames
  // and 3 commits.
  game.Frame(0.25);
  game.Shutdown();
  EXPECT_EQ(game.Loop().FrameCount(), 2);
  EXPECT_EQ(store.commits, 3);
}

TEST_F(GameTest, HiddenAndShownCountOnlyWhileTheGameRuns) {
  Game game(Economy());
  game.OnHidden();
  clock.Advance(std::chrono::minutes(10));
  EXPECT_FALSE(game.OnShown()) << "before the start";
  EXPECT_EQ(store.commits, 0);

  game.Start();
  game.OnHidden();
  EXPECT_EQ(store.commits, 1) << "hiding commits the save";
  clock.Advance(std::chrono::minutes(10));
  EXPECT_TRUE(game.OnShown());

  game.OnHidden();
  game.Shutdown();
  // Read after the shutdown, which may commit by itself, so that only later commits would show.
  const int commits = store.commits;
  clock.Advance(std::chrono::minutes(10));
  EXPECT_FALSE(game.OnShown()) << "after the shutdown";
  game.OnHidden();
  EXPECT_EQ(store.commits, commits);
}

TEST_F(GameTest, AFrameWhosePhaseThrowsIsLoggedAndStillCommits) {
  CapturingLog log;
  Game game(Economy());
  game.Start();
  // Declared after the game, so the subscription is dropped while the loop still exists.
  Subscriptions subscriptions;
  subscriptions.Add(game.Loop().UpdatePhase, [](double) { throw std::runtime_error("view broke"); });
  game.Frame(0.25);
  EXPECT_EQ(store.commits, 1);
  EXPECT_EQ(log.Count("the update of a frame-driven behaviour failed: view broke"), 1u);
  // The handler is still subscribed and throws again, yet the second frame commits as the first
  // did.
  game.Frame(0.25);
  EXPECT_EQ(store.commits, 2);
}

TEST_F(GameTest, ARestartOnTheSameStoreReadsWhatTheFirstRunSaved) {
  {
    // The inner scope destroys the first game before the second one opens the store.
    Game first(Economy());
    first.Start();
    // Pays 5 into the wallet, in spite of the name.
    first.Model().Wallet().GetIncomeFromMine(BigRational(5));
    first.Frame(0.25);
  }
  Game second(Economy());
  second.Start();
  EXPECT_EQ(second.Model().Wallet().Money(), BigRational(15));  // 10 to start with, 5 earned
}

TEST_F(GameTest, WithoutAPlatformThereAreNoServicesAndViewsAreRefused) {
  Game economy(Economy());
  EXPECT_EQ(economy.Services(), nullptr);
  EXPECT_EQ(economy.Tree(), nullptr);
  MemoryStringTables strings;
  const ScreenPictures pictures;
  const MotionContent motion;
  GameSetup withViews = Economy();
  // Views are filled in while the platform stays empty, the combination that the constructor must
  // refuse.
  withViews.views.emplace(GameSetup::Views{strings, pictures, motion});
  EXPECT_THROW(Game{std::move(withViews)}, std::invalid_argument);
}

}  // namespace
}  // namespace tycoon
