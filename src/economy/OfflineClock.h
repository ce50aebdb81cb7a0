#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "economy/SaveKeys.h"
#include "engine/UtcClock.h"
#include "platform/KeyValueStore.h"
#include "platform/SavedKey.h"

namespace tycoon {

// "TimeKey": when money last changed. The time away counts from there.
class OfflineClock {
 public:
  static constexpr std::string_view TimeKey = SaveKeys::TimeKey;
  // Offline time is capped at seven days.
  static constexpr std::int32_t MaxOfflineSeconds = 604800;
  static std::vector<SavedKey> SavedKeys() { return {SavedKey::DateTime(TimeKey)}; }

  OfflineClock(KeyValueStore& store, const UtcClock& clock) : _store(store), _clock(clock) {}

  // Money changed now.
  void Stamp();
  // The whole seconds since the saved time, 0 to seven days; the saved time becomes now.
  std::int32_t CountPassedSeconds();
  // The seconds away of the last count, before the cap (and never below 0).
  std::int64_t LastAwaySeconds() const { return _lastAway; }

 private:
  KeyValueStore& _store;
  const UtcClock& _clock;
  // "TimeKey" holds whole seconds: within one second it would only be written again unchanged.
  std::optional<std::int64_t> _savedSecond;
  std::int64_t _lastAway = 0;
};

}  // namespace tycoon
