#include "engine/FrameLoop.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/RoutineOwner.h"
#include "engine/Subscriptions.h"

namespace tycoon {
namespace {

// Records the game time of each step of a routine that waits `wait` seconds between steps.
struct Recorder {
  std::vector<double> times;
  RoutineStep Every(FrameLoop& loop, double wait, int steps = 1000) {
    return [this, &loop, wait, steps]() -> RoutineWait {
      times.push_back(loop.Time());
      if (static_cast<int>(times.size()) >= steps) return std::nullopt;
      return wait;
    };
  }
};

TEST(RoutineScheduler, FirstStepRunsAtStartThenEachWaitEndsAtTheFirstFrameThatReachesIt) {
  struct Case {
    double frame;
    double wait;
    std::vector<double> expected;
  };
  const Case cases[] = {
      {0.25, 1.0, {0.0, 1.0, 2.0}},
      // Frames of 0.3: the wait ends at 1.2 and the next counts from there.
      {0.3, 1.0, {0.0, 1.2, 2.4}},
      // Three frames of 1/3 reach a second despite float rounding.
      {1.0 / 3.0, 1.0, {0.0, 1.0, 2.0}},
      {1.0 / 3.0, 0.5, {0.0, 2.0 / 3.0, 4.0 / 3.0}},
      // A wait of 0 means the next frame.
      {0.1, 0.0, {0.0, 0.1, 0.2}},
  };
  for (const Case& c : cases) {
    FrameLoop loop;
    RoutineOwner routines(loop.Routines());
    Recorder recorder;
    routines.Start(recorder.Every(loop, c.wait, static_cast<int>(c.expected.size())));
    while (loop.Time() < c.expected.back() + 1.0) loop.Tick(c.frame);
    ASSERT_EQ(recorder.times.size(), c.expected.size()) << "frame " << c.frame;
    for (std::size_t i = 0; i < c.expected.size(); ++i) {
      EXPECT_NEAR(recorder.times[i], c.expected[i], 1e-6) << "frame " << c.frame << " step " << i;
    }
  }
}

TEST(FrameLoop, CapsTheDeltaAndRunsThePhasesInOrder) {
  Subscriptions subscriptions;
  FrameLoop loop;
  RoutineOwner routines(loop.Routines());
  std::vector<std::string> phases;
  routines.Start([&]() -> RoutineWait {
    phases.push_back("routine");
    return 0.0;
  });
  phases.clear();
  subscriptions.Add(loop.DispatchPhase, [&] { phases.push_back("dispatch"); });
  subscriptions.Add(loop.UpdatePhase, [&](double delta) {
    phases.push_back("update");
    EXPECT_DOUBLE_EQ(delta, 1.0 / 3.0);
  });
  subscriptions.Add(loop.EndOfFramePhase, [&] { phases.push_back("end"); });
  loop.Tick(5.0);
  EXPECT_DOUBLE_EQ(loop.Time(), 1.0 / 3.0);
  EXPECT_EQ(phases, (std::vector<std::string>{"routine", "dispatch", "update", "end"}));
}

TEST(RoutineScheduler, ARoutineMayStartAndStopOthersFromItsStep) {
  FrameLoop loop;
  RoutineOwner routines(loop.Routines());
  std::vector<int> order;
  RoutineHandle victim = routines.Start([&]() -> RoutineWait {
    order.push_back(2);
    return 1.0;
  });
  routines.Start([&]() -> RoutineWait {
    order.push_back(1);
    loop.Routines().Stop(victim);
    routines.Start([&]() -> RoutineWait {
      order.push_back(3);
      return std::nullopt;
    });
    return std::nullopt;
  });
  for (int i = 0; i < 8; ++i) loop.Tick(0.25);
  EXPECT_EQ(order, (std::vector<int>{2, 1, 3}));
}

// Routines due in one frame run by the time their waits ended, then in the order they were
// started, however their waits were scheduled.
TEST(RoutineScheduler, StepsDueInOneFrameRunByDueTimeThenByStart) {
  struct Case {
    const char* name;
    std::vector<std::vector<double>> waits;  // each routine's waits, in start order
    std::vector<int> expected;               // routines stepping at the frame of t = 2
  };
  const Case cases[] = {
      // All three end within the frame from 1.75 to 2: the shorter waits first.
      {"different ends", {{1.9}, {1.8}, {1.8}}, {1, 2, 0}},
      // Both end at 2, the first started having scheduled its wait after the second.
      {"one end, scheduled out of start order", {{1.0, 1.0}, {2.0}}, {0, 1}},
  };
  for (const Case& c : cases) {
    FrameLoop loop;
    RoutineOwner routines(loop.Routines());
    std::vector<int> atTwo;
    for (std::size_t r = 0; r < c.waits.size(); ++r) {
      routines.Start([&, r, step = std::size_t{0}]() mutable -> RoutineWait {
        if (loop.Time() > 1.8) atTwo.push_back(static_cast<int>(r));
        if (step == c.waits[r].size()) return std::nullopt;
        return c.waits[r][step++];
      });
    }
    while (loop.Time() < 2.0) loop.Tick(0.25);
    EXPECT_EQ(atTwo, c.expected) << c.name;
  }
}

}  // namespace
}  // namespace tycoon
