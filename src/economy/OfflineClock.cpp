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
  // Never backwards: a clock set back would count the same time away twice once it is right
  // again.
  if (!_savedSecond || second > *_savedSecond) {
    DateUtils::SetDateTime(_store, TimeKey, now);
    _savedSecond = second;
  }
}

std::int32_t OfflineClock::CountPassedSeconds() {
  const UtcTime now = _clock.UtcNow();
  const UtcTime saved = DateUtils::GetDateTime(_store, TimeKey, now);
  // Clamped in 64 bits: a save from decades ago must not wrap around to a negative count.
  const std::int64_t seconds = std::chrono::duration_cast<std::chrono::seconds>(now - saved).count();
  // A clock set back counts no time away, and the saved time stays where it was.
  const UtcTime latest = std::max(now, saved);
  if (latest == now) DateUtils::SetDateTime(_store, TimeKey, now);
  _savedSecond = WholeSecond(latest);
  _lastAway = std::max<std::int64_t>(seconds, 0);
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(seconds, 0, MaxOfflineSeconds));
}

}  // namespace tycoon
