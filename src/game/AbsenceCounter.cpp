#include "game/AbsenceCounter.h"

namespace tycoon {

void AbsenceCounter::OnHidden() {
  _store.Commit();
  if (!_hiddenAt) _hiddenAt = _clock.UtcNow();
}

bool AbsenceCounter::OnShown() {
  if (!_hiddenAt) return false;
  const auto away = _clock.UtcNow() - *_hiddenAt;
  _hiddenAt.reset();
  // A glance at another tab is not an absence; a clock set back is none either.
  if (away < MinimumAway) return false;
  _wallet.CountOfflineMoney();
  return true;
}

}  // namespace tycoon
