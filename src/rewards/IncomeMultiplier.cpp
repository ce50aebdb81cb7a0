#include "rewards/IncomeMultiplier.h"

#include <string>

#include "economy/DateUtils.h"
#include "engine/Log.h"
#include "rewards/RewardWindow.h"

namespace tycoon {
namespace {

// A saved step outside 0 to 4 is never written by the game; read it as off rather than as an
// accelerator that would run for ever.
std::int32_t ValidStep(std::int32_t saved) {
  return saved >= 0 && saved <= IncomeMultiplier::MaximumStep ? saved : 0;
}

}  // namespace

IncomeMultiplier::IncomeMultiplier(KeyValueStore& store, const UtcClock& clock,
                                   RoutineScheduler& routines)
    : _store(store), _clock(clock), _routines(routines) {}

void IncomeMultiplier::Start() {
  _acceleratorCounter = Step.ReadInt(_store, AcceleratorCounterKey);
  // Read once a second by every mine: an unreadable step is mended at once.
  if (_store.HasKey(AcceleratorCounterKey) &&
      _store.GetInt(AcceleratorCounterKey, Step.Default() + 1) != _acceleratorCounter) {
    SaveCounter(_acceleratorCounter);
  }
  _routines.Start([this] { return CheckAcceleratorCounter(); });
}

std::int32_t IncomeMultiplier::AcceleratorCounter() const {
  return ValidStep(_store.GetInt(AcceleratorCounterKey, 0));
}

bool IncomeMultiplier::IsMultiplied() const { return AcceleratorCounter() > 0; }

bool IncomeMultiplier::IsMaximumMultiplied() const {
  return AcceleratorCounter() == MaximumStep;
}

void IncomeMultiplier::TurnMultiplyMoney() {
  if (_acceleratorCounter == 0) {
    DateUtils::SetDateTime(_store, AcceleratorCounterDateKey, _clock.UtcNow());
  }
  if (_acceleratorCounter < MaximumStep) SaveCounter(_acceleratorCounter + 1);
}

std::int32_t IncomeMultiplier::WindowLength(std::int32_t step) {
  switch (step) {
    case 1: return FiveMinutes;
    case 2: return FifteenMinutes;
    case 3: return ThirtyMinutes;
    case 4: return OneHour;
    default: return 0;
  }
}

RoutineWait IncomeMultiplier::CheckAcceleratorCounter() {
  const std::int32_t length = WindowLength(_acceleratorCounter);
  if (length == 0) {
    AcceleratorTimeEvent.Raise(-1);
    return 1.0;
  }
  const UtcTime now = _clock.UtcNow();
  const UtcTime start =
      RewardWindow::ReadStart(_store, AcceleratorCounterDateKey, now, "IncomeMultiplier");
  const std::int64_t elapsed = RewardWindow::ElapsedSeconds(start, now);
  if (elapsed < length) {
    AcceleratorTimeEvent.Raise(static_cast<std::int32_t>(length - elapsed));
  } else {
    // The saved start stays; the next first video overwrites it.
    SaveCounter(0);
    AcceleratorTimeEvent.Raise(-1);
  }
  return 1.0;
}

void IncomeMultiplier::SaveCounter(std::int32_t step) {
  _acceleratorCounter = step;
  _store.SetInt(AcceleratorCounterKey, step);
}

}  // namespace tycoon
