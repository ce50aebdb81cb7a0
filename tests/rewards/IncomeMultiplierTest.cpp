#include "rewards/IncomeMultiplier.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "engine/FrameLoop.h"
#include "platform/testing/CapturingLog.h"
#include "platform/testing/ManualClock.h"
#include "platform/testing/MemoryKeyValueStore.h"
#include "support/RewardClock.h"

namespace tycoon {
namespace {

using namespace std::chrono_literals;
using testing::At;

// The accelerator on a frame loop whose game seconds follow a manual UTC clock. Its ticks fall
// 0.6 s into each UTC second, so a video "at 12:00:00" comes just before the tick of that second.
class IncomeMultiplierTest : public ::testing::Test {
 protected:
  // Starts (or restarts, with the same store) the accelerator with its first tick at `time`.
  void StartAt(const std::string& time) {
    JumpTo(time);
    clock.Set(_nextTick);
    accelerator = std::make_unique<IncomeMultiplier>(store, clock, loop.Routines());
    published.clear();
    accelerator->AcceleratorTimeEvent.Subscribe([this](std::int32_t s) { published.push_back(s); });
    accelerator->Start();
    _nextTick += 1s;
  }

  // A delivered accelerator video at `time`, after the tick of the second before.
  void VideoAt(const std::string& time) {
    RunUntil(At(time) - 1s);
    clock.Set(At(time));
    accelerator->TurnMultiplyMoney();
  }

  // Runs one tick per second until the tick of `time` has run.
  void RunUntil(const std::string& time) { RunUntil(At(time)); }
  void RunUntil(UtcTime time) {
    while (_nextTick <= time + 600ms) Second();
  }
  void Second() {
    clock.Set(_nextTick);
    for (int i = 0; i < 3; ++i) loop.Tick(1.0 / 3.0);
    _nextTick += 1s;
  }
  // The device clock set to another time: the next tick comes at `time`.
  void JumpTo(const std::string& time) { _nextTick = At(time) + 600ms; }

  std::int32_t Last() const { return published.empty() ? -2 : published.back(); }
  std::int32_t SavedStep() const { return store.GetInt(IncomeMultiplier::AcceleratorCounterKey, 0); }
  std::string SavedStart() const {
    return store.GetString(IncomeMultiplier::AcceleratorCounterDateKey, "");
  }

  MemoryKeyValueStore store;
  ManualClock clock;
  FrameLoop loop;
  std::unique_ptr<IncomeMultiplier> accelerator;
  std::vector<std::int32_t> published;

 private:
  UtcTime _nextTick;
};

TEST_F(IncomeMultiplierTest, FirstVideoOpensAFiveMinuteWindowThatCountsDownToOff) {
  StartAt("2024-03-05 11:59:59Z");
  EXPECT_EQ(published, (std::vector<std::int32_t>{-1}));
  EXPECT_FALSE(accelerator->IsMultiplied());
  VideoAt("2024-03-05 12:00:00Z");
  EXPECT_EQ(SavedStep(), 1);
  EXPECT_EQ(SavedStart(), "2024-03-05 12:00:00Z");
  EXPECT_TRUE(accelerator->IsMultiplied());
  published.clear();
  RunUntil("2024-03-05 12:05:00Z");
  ASSERT_EQ(published.size(), 301u);
  for (int i = 0; i < 300; ++i) ASSERT_EQ(published[i], 300 - i) << "tick " << i;
  EXPECT_EQ(published.back(), -1);
  EXPECT_EQ(SavedStep(), 0);
  EXPECT_FALSE(accelerator->IsMultiplied());
  // The old start stays until the next first video.
  EXPECT_EQ(SavedStart(), "2024-03-05 12:00:00Z");
}

TEST_F(IncomeMultiplierTest, EachFurtherVideoMovesTheEndOfTheSameWindow) {
  StartAt("2024-03-05 11:59:59Z");
  VideoAt("2024-03-05 12:00:00Z");
  VideoAt("2024-03-05 12:04:00Z");
  Second();  // 15 minutes from 12:00, not from 12:04
  EXPECT_EQ(SavedStep(), 2);
  EXPECT_EQ(Last(), 660);
  RunUntil("2024-03-05 12:14:59Z");
  EXPECT_EQ(Last(), 1);
  Second();
  EXPECT_EQ(Last(), -1);
  EXPECT_EQ(SavedStep(), 0);
}

TEST_F(IncomeMultiplierTest, FourVideosRunOneHourFromTheFirstAndAFifthChangesNothing) {
  StartAt("2024-03-05 11:59:59Z");
  VideoAt("2024-03-05 12:00:00Z");
  VideoAt("2024-03-05 12:00:10Z");
  VideoAt("2024-03-05 12:00:20Z");
  VideoAt("2024-03-05 12:00:30Z");
  EXPECT_TRUE(accelerator->IsMaximumMultiplied());
  VideoAt("2024-03-05 12:00:40Z");
  EXPECT_EQ(SavedStep(), 4);
  EXPECT_EQ(accelerator->AcceleratorCounter(), 4);
  EXPECT_EQ(SavedStart(), "2024-03-05 12:00:00Z");
  RunUntil("2024-03-05 12:59:59Z");
  EXPECT_EQ(Last(), 1);
  EXPECT_TRUE(accelerator->IsMultiplied());
  Second();
  EXPECT_EQ(Last(), -1);
  EXPECT_FALSE(accelerator->IsMaximumMultiplied());
}

TEST_F(IncomeMultiplierTest, AVideoAfterTheWindowEndedStartsANewWindowAtStepOne) {
  StartAt("2024-03-05 11:59:59Z");
  VideoAt("2024-03-05 12:00:00Z");
  VideoAt("2024-03-05 12:01:00Z");
  RunUntil("2024-03-05 12:20:00Z");
  EXPECT_EQ(SavedStep(), 0);
  VideoAt("2024-03-05 12:30:00Z");
  EXPECT_EQ(SavedStep(), 1);
  EXPECT_EQ(SavedStart(), "2024-03-05 12:30:00Z");
  Second();
  EXPECT_EQ(Last(), 300);
}

TEST_F(IncomeMultiplierTest, AClockSetBackBeforeTheStartShowsTheFullLengthUntilItPassesTheStart) {
  StartAt("2024-03-05 11:59:59Z");
  VideoAt("2024-03-05 12:00:00Z");
  VideoAt("2024-03-05 12:00:30Z");  // step 2, 900 s
  JumpTo("2024-03-05 11:00:00Z");
  published.clear();
  for (int i = 0; i < 5; ++i) Second();
  EXPECT_EQ(published, (std::vector<std::int32_t>(5, 900)));
  JumpTo("2024-03-05 12:00:00Z");
  Second();
  EXPECT_EQ(Last(), 900);
  Second();
  EXPECT_EQ(Last(), 899);
  EXPECT_EQ(SavedStep(), 2);
}

TEST_F(IncomeMultiplierTest, ARestartMeasuresTheSavedWindowAgainstTheCurrentTime) {
  StartAt("2024-03-05 11:59:59Z");
  VideoAt("2024-03-05 12:00:00Z");
  VideoAt("2024-03-05 12:01:00Z");
  // Closed at 12:03, opened at 12:10: still on, with 5 minutes left.
  StartAt("2024-03-05 12:10:00Z");
  EXPECT_TRUE(accelerator->IsMultiplied());
  EXPECT_EQ(published, (std::vector<std::int32_t>{300}));
  // A third video continues the saved window.
  VideoAt("2024-03-05 12:10:01Z");
  EXPECT_EQ(SavedStep(), 3);
  EXPECT_EQ(SavedStart(), "2024-03-05 12:00:00Z");
  // Closed again and opened after the window's end: off at the first tick.
  StartAt("2024-03-05 12:45:00Z");
  EXPECT_EQ(published, (std::vector<std::int32_t>{-1}));
  EXPECT_EQ(SavedStep(), 0);
  EXPECT_FALSE(accelerator->IsMultiplied());
}

TEST_F(IncomeMultiplierTest, QueriesReadTheSavedStepEvenBeforeStart) {
  store.SetInt(IncomeMultiplier::AcceleratorCounterKey, 4);
  IncomeMultiplier notStarted(store, clock, loop.Routines());
  EXPECT_TRUE(notStarted.IsMultiplied());
  EXPECT_TRUE(notStarted.IsMaximumMultiplied());
  EXPECT_EQ(notStarted.AcceleratorCounter(), 4);
}

TEST_F(IncomeMultiplierTest, ARunningWindowWithoutAReadableStartBeginsNowInsteadOfNeverEnding) {
  for (const char* savedStart : {"", "not a date"}) {
    store.Clear();
    store.SetInt(IncomeMultiplier::AcceleratorCounterKey, 1);
    if (*savedStart) store.SetString(IncomeMultiplier::AcceleratorCounterDateKey, savedStart);
    CapturingLog log;
    StartAt("2024-03-05 12:00:00Z");
    EXPECT_EQ(published, (std::vector<std::int32_t>{300})) << savedStart;
    EXPECT_EQ(SavedStart(), "2024-03-05 12:00:00Z") << savedStart;
    EXPECT_EQ(log.Count("no readable window start under AcceleratorCounterDateKey"), 1u);
    RunUntil("2024-03-05 12:05:00Z");
    EXPECT_EQ(Last(), -1) << savedStart;
    EXPECT_EQ(SavedStep(), 0) << savedStart;
  }
}

TEST_F(IncomeMultiplierTest, ASavedStepOutOfRangeCountsAsOff) {
  for (std::int32_t saved : {-1, 5, 1000}) {
    store.SetInt(IncomeMultiplier::AcceleratorCounterKey, saved);
    EXPECT_FALSE(IncomeMultiplier(store, clock, loop.Routines()).IsMultiplied()) << saved;
    CapturingLog log;
    StartAt("2024-03-05 12:00:00Z");
    EXPECT_EQ(published, (std::vector<std::int32_t>{-1})) << saved;
    EXPECT_EQ(SavedStep(), 0) << saved;
    EXPECT_EQ(log.Count("is out of range"), 1u) << saved;
    VideoAt("2024-03-05 12:00:01Z");
    EXPECT_EQ(SavedStep(), 1) << saved;
  }
}

}  // namespace
}  // namespace tycoon
