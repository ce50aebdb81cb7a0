/*
 * Checks that a failure in one part of a frame leaves the rest of the frame running. A Tick runs
 * the timed routines, then the dispatch, update and end-of-frame subscribers, and exceptions are
 * caught and logged instead of reaching the caller. A subscriber that throws stays subscribed and
 * is called again in the next frame, while a routine that throws is dropped.
 */
#include "engine/FrameLoop.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/RoutineOwner.h"
#include "engine/Subscriptions.h"
#include "platform/testing/CapturingLog.h"

namespace tycoon {
namespace {

// A frame in which one phase throws: the error is logged with the phase, every other phase
// still runs, the end of the frame included.
TEST(FrameLoop, APhaseThatThrowsIsLoggedAndTheFrameGoesOnToItsCommit) {
  struct Case {
    const char* throwing;
    const char* logged;
  };
  const Case cases[] = {
      {"routine", "Frame 1: a timed routine failed: routine broke"},
      {"dispatch", "Frame 1: a main-thread action failed: dispatch broke"},
      {"update", "Frame 1: the update of a frame-driven behaviour failed: update broke"},
      {"end", "Frame 1: the end of the frame (the save's commit) failed: end broke"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.throwing);
    CapturingLog log;
    FrameLoop loop;
    RoutineOwner routines(loop.Routines());
    Subscriptions subscriptions;
    std::vector<std::string> ran;
    // Notes the name before it throws, so the list also proves that the failing phase was reached.
    auto phase = [&](const std::string& name) {
      ran.push_back(name);
      if (name == c.throwing) throw std::runtime_error(name + " broke");
    };
    bool started = false;
    routines.Start([&]() -> RoutineWait {
      // Start runs the first step at once, outside any frame, so that call only sets the flag. The
      // wait of 0.0 makes the next step due in the coming Tick, where the loop catches the
      // exception.
      if (started) phase("routine");
      started = true;
      return 0.0;
    });
    subscriptions.Add(loop.DispatchPhase, [&] { phase("dispatch"); });
    subscriptions.Add(loop.UpdatePhase, [&](double) { phase("update"); });
    subscriptions.Add(loop.EndOfFramePhase, [&] { phase("end"); });
    EXPECT_NO_THROW(loop.Tick(0.25));
    EXPECT_EQ(ran, (std::vector<std::string>{"routine", "dispatch", "update", "end"}));
    EXPECT_EQ(log.Texts(LogLevel::Error), (std::vector<std::string>{c.logged}));
  }
}

// In every phase, a subscriber that throws frame after frame skips none of the subscribers after
// it; its failure is logged when it begins, and once more with the count when it ends.
TEST(FrameLoop, ASubscriberThatThrowsSkipsNoOtherAndIsLoggedOncePerRunOfFailures) {
  struct Case {
    const char* phase;
    const char* logged;
  };
  const Case cases[] = {
      {"dispatch", "a main-thread action"},
      {"update", "the update of a frame-driven behaviour"},
      {"end", "the end of the frame (the save's commit)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.phase);
    CapturingLog log;
    FrameLoop loop;
    Subscriptions subscriptions;
    int before = 0, after = 0;
    bool broken = true;
    // UpdatePhase passes a time step that the other two phases do not, so the handler is wrapped
    // there and the same three subscribers serve every row.
    auto add = [&](std::function<void()> handler) {
      const std::string phase = c.phase;
      if (phase == "dispatch") subscriptions.Add(loop.DispatchPhase, handler);
      if (phase == "update") subscriptions.Add(loop.UpdatePhase, [handler](double) { handler(); });
      if (phase == "end") subscriptions.Add(loop.EndOfFramePhase, handler);
    };
    add([&] { ++before; });
    add([&] {
      if (broken) throw std::runtime_error("still broken");
    });
    add([&] { ++after; });
    // Five failing frames and two good ones call the neighbours 5 + 2 = 7 times. The run is known
    // to be over only in frame 6, the first without a failure, so the warning carries that number.
    for (int i = 0; i < 5; ++i) loop.Tick(0.25);
    broken = false;
    loop.Tick(0.25);
    loop.Tick(0.25);
    EXPECT_EQ(before, 7);
    EXPECT_EQ(after, 7);
    EXPECT_EQ(log.Texts(LogLevel::Error),
              (std::vector<std::string>{std::string("Frame 1: ") + c.logged +
                                        " failed: still broken"}));
    EXPECT_EQ(log.Texts(LogLevel::Warning),
              (std::vector<std::string>{std::string("Frame 6: ") + c.logged +
                                        " had failed in 5 frames in a row, from frame 1"}));
    // A new run of failures is logged again.
    broken = true;
    loop.Tick(0.25);
    // Counts over the whole log: one line from frame 1 and one from frame 8.
    EXPECT_EQ(log.Count("failed: still broken"), 2u);
  }
}

// Two subscribers failing at once are two runs, each logged.
TEST(FrameLoop, EachFailingSubscriberIsLoggedOnItsOwn) {
  CapturingLog log;
  FrameLoop loop;
  Subscriptions subscriptions;
  subscriptions.Add(loop.UpdatePhase, [](double) { throw std::runtime_error("first"); });
  subscriptions.Add(loop.UpdatePhase, [](double) { throw std::runtime_error("second"); });
  for (int i = 0; i < 3; ++i) loop.Tick(0.25);
  // Three frames with two failures each give two lines and not six, because runs of failures are
  // tracked for each subscriber and not for the phase.
  EXPECT_EQ(log.Texts(LogLevel::Error),
            (std::vector<std::string>{
                "Frame 1: the update of a frame-driven behaviour failed: first",
                "Frame 1: the update of a frame-driven behaviour failed: second"}));
}

TEST(FrameLoop, ARoutineThatThrowsStopsAndTheOthersDueStillRun) {
  CapturingLog log;
  FrameLoop loop;
  RoutineOwner routines(loop.Routines());
  int before = 0, broken = 0, after = 0;
  // The comma operator counts the step first and then yields the wait of one second.
  routines.Start([&]() -> RoutineWait { return ++before, 1.0; });
  routines.Start([&]() -> RoutineWait {
    // The step run by Start succeeds; the throw comes from the one due after a second, inside a
    // Tick.
    if (++broken > 1) throw std::runtime_error("broken step");
    return 1.0;
  });
  routines.Start([&]() -> RoutineWait { return ++after, 1.0; });
  for (int i = 0; i < 12; ++i) loop.Tick(0.25);  // three seconds
  // One step at Start and one each at 1, 2 and 3 seconds make 4, on both sides of the routine that
  // broke.
  EXPECT_EQ(before, 4);
  EXPECT_EQ(after, 4);
  EXPECT_EQ(broken, 2);  // started, then the step that threw; never again
  EXPECT_EQ(loop.Routines().RunningCount(), 2u);
  EXPECT_EQ(log.Count("a timed routine failed: broken step"), 1u);
}

}  // namespace
}  // namespace tycoon
