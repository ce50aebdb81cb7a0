/*
 * Checks that a RoutineOwner ends its routines when told or when destroyed, and lets go of handles
 * whose routines have finished.
 */
#include "engine/RoutineOwner.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/FrameLoop.h"

namespace tycoon {
namespace {

TEST(RoutineOwner, StopsItsRoutinesWhenToldOrWhenItGoesAway) {
  FrameLoop loop;
  int a = 0, b = 0;
  auto owner = std::make_unique<RoutineOwner>(loop.Routines());
  owner->Start([&]() -> RoutineWait {
    ++a;
    return 1.0;
  });
  RoutineOwner other(loop.Routines());
  RoutineHandle h = other.Start([&]() -> RoutineWait {
    ++b;
    return 1.0;
  });
  loop.Tick(0.25);
  loop.Tick(0.25);
  loop.Tick(0.25);
  loop.Tick(0.25);
  // One step at Start and one after 4 * 0.25 = 1 second.
  EXPECT_EQ(a, 2);
  owner.reset();
  other.Stop(h);
  // Two more seconds would add two steps to any routine still running.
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
      // Start runs the first step and the Tick below the second, which returns nullopt and so ends
      // the routine.
      return ++steps < 2 ? RoutineWait(0.25) : std::nullopt;
    });
    loop.Tick(0.25);
  }
  EXPECT_LE(owner.HandleCount(), 2u);
  EXPECT_EQ(loop.Routines().RunningCount(), 1u);
}

}  // namespace
}  // namespace tycoon
