/*
 * Checks the income accelerator through what it saves and what it publishes. A delivered video
 * raises a saved step and the first one also saves a start time; from these two values and the
 * clock a tick once a second works out the seconds left, publishes them, and publishes -1 and
 * saves step 0 once the window is over. The fixture drives the accelerator with a manual clock and
 * frame loop over a store that outlives it, so a test can restart it in the middle of a window.
 * The later tests put odd values into the store and expect the accelerator to repair them at its
 * first tick.
 */
#include "rewards/IncomeMultiplier.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "engine/FrameLoop.h"
#include "engine/Subscriptions.h"
#include "platform/testing/CapturingLog.h"
#include "platform/testing/ManualClock.h"
#include "platform/testing/MemoryKeyValueStore.h"
#include "support/TickingClock.h"

namespace tycoon {
namespace {

using namespace std::chrono_literals;
using testing::At;

// The members depend on their order: `clock` and `loop` are references into `ticker`, and the
// accelerator is given the store, the clock and the loop's routines. Destruction runs backwards,
// so the subscriptions go first, then the accelerator, and only then what it was built on.
class IncomeMultiplierTest : public ::testing::Test {
 protected:
  // Starts (or restarts, with the same store) the accelerator with its first tick at `time`.
  void StartAt(const std::string& time) {
    ticker.StartAt(time);
    accelerator = std::make_unique<IncomeMultiplier>(store, clock, loop.Routines());
    published.clear();
    subscriptions.Clear();
    // Subscribed before Start, because the first value is published during Start; tests compare
    // `published` with that single value right after StartAt.
    subscriptions.Add(accelerator->AcceleratorTimeEvent,
                      [this](std::int32_t s) { published.push_back(s); });
    accelerator->Start();
  }
  // A delivered accelerator video at `time`.
  void VideoAt(const std::string& time) {
    // The video comes before the tick of its own second. After a video at 12:00:00 the next
    // Second() ticks at 12:00:00 and still publishes the full 300.
    ticker.GoTo(time);
    accelerator->TurnMultiplyMoney();
  }
  void RunUntil(const std::string& time) { ticker.RunUntil(time); }
  void Second() { ticker.Second(); }
  void JumpTo(const std::string& time) { ticker.JumpTo(time); }

  // -2 means that nothing was published. It cannot be mistaken for a real value, since -1 stands
  // for off and a running window publishes 1 or more.
  std::int32_t Last() const { return published.empty() ? -2 : published.back(); }
  std::int32_t SavedStep() const { return store.GetInt(IncomeMultiplier::AcceleratorCounterKey, 0); }
  std::string SavedStart() const {
    return store.GetString(IncomeMultiplier::AcceleratorCounterDateKey, "");
  }

  testing::TickingClock ticker;
  ManualClock& clock = ticker.clock;
  FrameLoop& loop = ticker.loop;
  MemoryKeyValueStore store;
  std::unique_ptr<IncomeMultiplier> accelerator;
  std::vector<std::int32_t> published;
  Subscriptions subscriptions;
};

// Step 1 lasts 300 seconds. The end is judged at a tick, which publishes -1 and resets the saved
// step together.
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
  // Ticks from 12:00:00 to 12:05:00, both included, make 301 values: 300 at 12:00:00, 1 at
  // 12:04:59 and -1 at 12:05:00. Zero is not published.
  ASSERT_EQ(published.size(), 301u);
  for (int i = 0; i < 300; ++i) ASSERT_EQ(published[i], 300 - i) << "tick " << i;
  EXPECT_EQ(published.back(), -1);
  EXPECT_EQ(SavedStep(), 0);
  EXPECT_FALSE(accelerator->IsMultiplied());
  // The old start stays until the next first video.
  EXPECT_EQ(SavedStart(), "2024-03-05 12:00:00Z");
}

// A video raises the step, and with it the total length counted from the saved start; it does not
// add time from the moment it was watched.
TEST_F(IncomeMultiplierTest, EachFurtherVideoMovesTheEndOfTheSameWindow) {
  StartAt("2024-03-05 11:59:59Z");
  VideoAt("2024-03-05 12:00:00Z");
  VideoAt("2024-03-05 12:04:00Z");
  Second();  // 15 minutes from 12:00, not from 12:04
  EXPECT_EQ(SavedStep(), 2);
  // Step 2 lasts 900 seconds from 12:00:00. At 12:04:00, 240 have passed, so 900 - 240 = 660
  // remain.
  EXPECT_EQ(Last(), 660);
  RunUntil("2024-03-05 12:14:59Z");
  EXPECT_EQ(Last(), 1);
  Second();
  EXPECT_EQ(Last(), -1);
  EXPECT_EQ(SavedStep(), 0);
}

// Step 4 is the highest and lasts 3600 seconds. The fifth video must neither raise the step nor
// move the start, so the last second is still 12:59:59.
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

// The start time of the ended window is still in the store at this point. The saved step of 0 is
// what makes the next video count as a first one and overwrite that start.
TEST_F(IncomeMultiplierTest, AVideoAfterTheWindowEndedStartsANewWindowAtStepOne) {
  StartAt("2024-03-05 11:59:59Z");
  VideoAt("2024-03-05 12:00:00Z");
  VideoAt("2024-03-05 12:01:00Z");
  RunUntil("2024-03-05 12:20:00Z");
  EXPECT_EQ(SavedStep(), 0);
  // If the old start of 12:00:00 were kept, 30 minutes would already have passed and the new
  // window of 300 seconds would be over at once.
  VideoAt("2024-03-05 12:30:00Z");
  EXPECT_EQ(SavedStep(), 1);
  EXPECT_EQ(SavedStart(), "2024-03-05 12:30:00Z");
  Second();
  EXPECT_EQ(Last(), 300);
}

// With the clock before the start the elapsed time is negative. It counts as zero, so the window
// does not grow: at 11:00:00 the plain sum would give 900 + 3600 = 4500 seconds, while 900 is
// expected.
TEST_F(IncomeMultiplierTest, AClockSetBackBeforeTheStartShowsTheFullLengthUntilItPassesTheStart) {
  StartAt("2024-03-05 11:59:59Z");
  VideoAt("2024-03-05 12:00:00Z");
  VideoAt("2024-03-05 12:00:30Z");  // step 2, 900 s
  JumpTo("2024-03-05 11:00:00Z");
  published.clear();
  for (int i = 0; i < 5; ++i) Second();
  EXPECT_EQ(published, (std::vector<std::int32_t>(5, 900)));
  // At the start itself nothing has elapsed, so the first tick still shows 900; the countdown
  // moves with the second tick, at 12:00:01.
  JumpTo("2024-03-05 12:00:00Z");
  Second();
  EXPECT_EQ(Last(), 900);
  Second();
  EXPECT_EQ(Last(), 899);
  EXPECT_EQ(SavedStep(), 2);
}

// Time goes on while the accelerator does not exist, because only the start is saved and not the
// seconds left. At 12:10:00, step 2 has 900 - 600 = 300 seconds to go.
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

// The queries go to the store and need no tick, so other code may ask before the accelerator has
// been started.
TEST_F(IncomeMultiplierTest, QueriesReadTheSavedStepEvenBeforeStart) {
  store.SetInt(IncomeMultiplier::AcceleratorCounterKey, 4);
  IncomeMultiplier notStarted(store, clock, loop.Routines());
  EXPECT_TRUE(notStarted.IsMultiplied());
  EXPECT_TRUE(notStarted.IsMaximumMultiplied());
  EXPECT_EQ(notStarted.AcceleratorCounter(), 4);
}

// A saved step without a usable start gives nothing to measure against. The first tick saves the
// current time as the start, and the window then runs its normal 300 seconds.
TEST_F(IncomeMultiplierTest, ARunningWindowWithoutAReadableStartBeginsNowInsteadOfNeverEnding) {
  for (const char* savedStart : {"", "not a date"}) {
    store.Clear();
    store.SetInt(IncomeMultiplier::AcceleratorCounterKey, 1);
    // An empty text is not written, so that round runs with the key absent; the other round has a
    // text that cannot be parsed. Clear() above keeps the start saved by one round out of the
    // next.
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
  // Valid steps are 0 to 4, so -1 and 5 lie just outside on either side.
  for (std::int32_t saved : {-1, 5, 1000}) {
    store.SetInt(IncomeMultiplier::AcceleratorCounterKey, saved);
    // This object is never started, so the query itself has to treat the step as off; it cannot
    // rely on the first tick having repaired the store.
    EXPECT_FALSE(IncomeMultiplier(store, clock, loop.Routines()).IsMultiplied()) << saved;
    // Created after the query above, so the single message counted below comes from StartAt alone.
    CapturingLog log;
    StartAt("2024-03-05 12:00:00Z");
    EXPECT_EQ(published, (std::vector<std::int32_t>{-1})) << saved;
    EXPECT_EQ(SavedStep(), 0) << saved;
    EXPECT_EQ(log.Count("is out of range"), 1u) << saved;
    // The repaired step of 0 is what the video builds on: it saves 1, not the bad value plus one.
    VideoAt("2024-03-05 12:00:01Z");
    EXPECT_EQ(SavedStep(), 1) << saved;
  }
}

}  // namespace
}  // namespace tycoon
