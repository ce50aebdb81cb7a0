#include "engine/FrameLoop.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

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
    Recorder recorder;
    loop.Routines().Start(recorder.Every(loop, c.wait, static_cast<int>(c.expected.size())));
    while (loop.Time() < c.expected.back() + 1.0) loop.Tick(c.frame);
    ASSERT_EQ(recorder.times.size(), c.expected.size()) << "frame " << c.frame;
    for (std::size_t i = 0; i < c.expected.size(); ++i) {
      EXPECT_NEAR(recorder.times[i], c.expected[i], 1e-6) << "frame " << c.frame << " step " << i;
    }
  }
}

TEST(FrameLoop, CapsTheDeltaAndRunsThePhasesInOrder) {
  FrameLoop loop;
  std::vector<std::string> phases;
  loop.Routines().Start([&]() -> RoutineWait {
    phases.push_back("routine");
    return 0.0;
  });
  phases.clear();
  loop.DispatchPhase.Subscribe([&] { phases.push_back("dispatch"); });
  loop.UpdatePhase.Subscribe([&](double delta) {
    phases.push_back("update");
    EXPECT_DOUBLE_EQ(delta, 1.0 / 3.0);
  });
  loop.RenderPhase.Subscribe([&] { phases.push_back("render"); });
  loop.EndOfFramePhase.Subscribe([&] { phases.push_back("end"); });
  loop.Tick(5.0);
  EXPECT_DOUBLE_EQ(loop.Time(), 1.0 / 3.0);
  EXPECT_EQ(phases, (std::vector<std::string>{"routine", "dispatch", "update", "render", "end"}));
}

TEST(RoutineOwner, StopsItsRoutinesWhenToldOrWhenItGoesAway) {
  FrameLoop loop;
  int a = 0, b = 0;
  auto owner = std::make_unique<RoutineOwner>(loop.Routines());
  owner->Start([&]() -> RoutineWait { ++a; return 1.0; });
  RoutineOwner other(loop.Routines());
  RoutineHandle h = other.Start([&]() -> RoutineWait { ++b; return 1.0; });
  loop.Tick(0.25);
  loop.Tick(0.25);
  loop.Tick(0.25);
  loop.Tick(0.25);
  EXPECT_EQ(a, 2);
  owner.reset();
  other.Stop(h);
  for (int i = 0; i < 8; ++i) loop.Tick(0.25);
  EXPECT_EQ(a, 2);
  EXPECT_EQ(b, 2);
  EXPECT_EQ(loop.Routines().RunningCount(), 0u);
}

TEST(RoutineOwner, ForgetsRoutinesThatEndedByThemselves) {
  FrameLoop loop;
  RoutineOwner owner(loop.Routines());
  owner.Start([]() -> RoutineWait { return 1.0; });
  for (int press = 0; press < 1000; ++press) {
    owner.Start([steps = 0]() mutable -> RoutineWait {
      return ++steps < 2 ? RoutineWait(0.25) : std::nullopt;
    });
    loop.Tick(0.25);
  }
  EXPECT_LE(owner.HandleCount(), 2u);
  EXPECT_EQ(loop.Routines().RunningCount(), 1u);
}

TEST(RoutineScheduler, ARoutineMayStartAndStopOthersFromItsStep) {
  FrameLoop loop;
  std::vector<int> order;
  RoutineHandle victim = loop.Routines().Start([&]() -> RoutineWait {
    order.push_back(2);
    return 1.0;
  });
  loop.Routines().Start([&]() -> RoutineWait {
    order.push_back(1);
    loop.Routines().Stop(victim);
    loop.Routines().Start([&]() -> RoutineWait {
      order.push_back(3);
      return std::nullopt;
    });
    return std::nullopt;
  });
  for (int i = 0; i < 8; ++i) loop.Tick(0.25);
  EXPECT_EQ(order, (std::vector<int>{2, 1, 3}));
}

}  // namespace
}  // namespace tycoon
