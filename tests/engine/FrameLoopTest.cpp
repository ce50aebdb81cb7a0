#include "engine/FrameLoop.h"

#include <gtest/gtest.h>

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
      {"render", "Frame 1: the render failed: render broke"},
      {"end", "Frame 1: the end of the frame (the save's commit) failed: end broke"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.throwing);
    CapturingLog log;
    FrameLoop loop;
    RoutineOwner routines(loop.Routines());
    Subscriptions subscriptions;
    std::vector<std::string> ran;
    auto phase = [&](const std::string& name) {
      ran.push_back(name);
      if (name == c.throwing) throw std::runtime_error(name + " broke");
    };
    bool started = false;
    routines.Start([&]() -> RoutineWait {
      if (started) phase("routine");
      started = true;
      return 0.0;
    });
    subscriptions.Add(loop.DispatchPhase, [&] { phase("dispatch"); });
    subscriptions.Add(loop.UpdatePhase, [&](double) { phase("update"); });
    subscriptions.Add(loop.RenderPhase, [&] { phase("render"); });
    subscriptions.Add(loop.EndOfFramePhase, [&] { phase("end"); });
    EXPECT_NO_THROW(loop.Tick(0.25));
    EXPECT_EQ(ran, (std::vector<std::string>{"routine", "dispatch", "update", "render", "end"}));
    EXPECT_EQ(log.Texts(LogLevel::Error), (std::vector<std::string>{c.logged}));
  }
}

TEST(FrameLoop, ARoutineThatThrowsStopsAndTheOthersDueStillRun) {
  CapturingLog log;
  FrameLoop loop;
  RoutineOwner routines(loop.Routines());
  int before = 0, broken = 0, after = 0;
  routines.Start([&]() -> RoutineWait { return ++before, 1.0; });
  routines.Start([&]() -> RoutineWait {
    if (++broken > 1) throw std::runtime_error("broken step");
    return 1.0;
  });
  routines.Start([&]() -> RoutineWait { return ++after, 1.0; });
  for (int i = 0; i < 12; ++i) loop.Tick(0.25);  // three seconds
  EXPECT_EQ(before, 4);
  EXPECT_EQ(after, 4);
  EXPECT_EQ(broken, 2);  // started, then the step that threw; never again
  EXPECT_EQ(loop.Routines().RunningCount(), 2u);
  EXPECT_EQ(log.Count("a timed routine failed: broken step"), 1u);
}

}  // namespace
}  // namespace tycoon
