#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "economy/IncomeAccelerator.h"
#include "economy/SaveKeys.h"
#include "engine/Event.h"
#include "engine/RoutineOwner.h"
#include "engine/SceneObject.h"
#include "engine/UtcClock.h"
#include "platform/KeyValueStore.h"
#include "platform/SavedKey.h"

namespace tycoon {

// The income accelerator: while on, mines pay their cycles three times over. Each delivered
// accelerator video moves it one step up; the first video of a window starts the window, and
// each step moves the window's end to 5, 15, 30 or 60 minutes after that start.
class IncomeMultiplier : public SceneObject, public IncomeAccelerator {
 public:
  static constexpr std::string_view AcceleratorCounterKey = SaveKeys::AcceleratorCounterKey;
  static constexpr std::string_view AcceleratorCounterDateKey = SaveKeys::AcceleratorCounterDateKey;
  static constexpr std::int32_t FiveMinutes = 300;
  static constexpr std::int32_t FifteenMinutes = 900;
  static constexpr std::int32_t ThirtyMinutes = 1800;
  static constexpr std::int32_t OneHour = 3600;
  static constexpr std::int32_t MaximumStep = 4;

  // What the accelerator saves. A step outside 0 to 4 is never written by the game: it reads as
  // off rather than as an accelerator that would run for ever.
  static constexpr SavedKey Step = SavedKey::Count(AcceleratorCounterKey, 0, 0, MaximumStep);
  static constexpr SavedKey WindowStart = SavedKey::DateTime(AcceleratorCounterDateKey);
  static std::vector<SavedKey> SavedKeys() { return {Step, WindowStart}; }

  IncomeMultiplier(KeyValueStore& store, const UtcClock& clock, RoutineScheduler& routines);

  // Seconds left in the window, or -1 while off; once a second.
  Event<std::int32_t> AcceleratorTimeEvent;

  void Start() override;

  // The saved step (0 off, 1 to 4 on). These read the store, not the field, so they answer the
  // same before and after this object has started.
  std::int32_t AcceleratorCounter() const;
  bool IsMultiplied() const override;
  bool IsMaximumMultiplied() const;

  void TurnMultiplyMoney();

  // The window length of a step, or 0 for a step that is not on.
  static std::int32_t WindowLength(std::int32_t step);

 private:
  RoutineWait CheckAcceleratorCounter();
  void SaveCounter(std::int32_t step);

  KeyValueStore& _store;
  const UtcClock& _clock;
  RoutineOwner _routines;
  std::int32_t _acceleratorCounter = 0;
};

}  // namespace tycoon
