#include "economy/OfflineClock.h"

#include <algorithm>
#include <chrono>

#include "economy/DateUtils.h"

namespace tycoon {
namespace {

std::int64_t WholeSecond(UtcTime time) {
  return std::chrono::floor<std::chrono::seconds>(time).time_since_epoch().count();
}

}  // namespace

void OfflineClock::Stamp() {
  const UtcTime now = _clock.UtcNow();
  const std::int64_t second = WholeSecond(now);
  if (_savedSecond != second) {
    DateUtils::SetDateTime(_store, TimeKey, now);
    _savedSecond = second;
  }
}

std::int32_t OfflineClock::CountPassedSeconds() {
  const UtcTime now = _clock.UtcNow();
  const UtcTime saved = DateUtils::GetDateTime(_store, TimeKey, now);
  // Clamped in 64 bits: a save from decades ago must not wrap around to a negative count.
  const std::int64_t seconds = std::chrono::duration_cast<std::chrono::seconds>(now - saved).count();
  DateUtils::SetDateTime(_store, TimeKey, now);
  _savedSecond = WholeSecond(now);
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(seconds, 0, MaxOfflineSeconds));
}

}  // namespace tycoon
