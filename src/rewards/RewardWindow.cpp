/*
 * Finds when a running window began and how long it has run. ReadStart parses the saved text or
 * else saves the caller's now; ElapsedSeconds only does arithmetic on the two times.
 */
#include "rewards/RewardWindow.h"

#include <algorithm>
#include <chrono>
#include <optional>
#include <string>

#include "economy/DateUtils.h"
#include "engine/Log.h"

namespace tycoon {

UtcTime RewardWindow::ReadStart(KeyValueStore& store, std::string_view key, UtcTime now,
                                std::string_view owner) {
  if (store.HasKey(key)) {
    if (std::optional<UtcTime> start = DateUtils::ParseDateTime(store.GetString(key, ""))) {
      return *start;
    }
  }
  Log::Warning("[" + std::string(owner) + "] no readable window start under " + std::string(key) +
               "; the window starts now");
  DateUtils::SetDateTime(store, key, now);
  return now;
}

std::int64_t RewardWindow::ElapsedSeconds(UtcTime start, UtcTime now) {
  // A start ten seconds ahead of now gives -10, raised to 0.
  return std::max<std::int64_t>(
      0, std::chrono::duration_cast<std::chrono::seconds>(now - start).count());
}

}  // namespace tycoon
