#pragma once

#include <cstdint>
#include <string_view>

#include "engine/UtcClock.h"
#include "platform/KeyValueStore.h"

namespace tycoon {

// The saved start of a running reward window (accelerator, gold and future-income videos) and
// the time gone since.
class RewardWindow {
 public:
  // The window start saved under key. A running window with no readable start begins now, and
  // that start is saved: counting it as "now" at every tick would keep the window open for ever.
  static UtcTime ReadStart(KeyValueStore& store, std::string_view key, UtcTime now,
                           std::string_view owner);

  // Whole seconds from start to now, truncated toward zero; a clock set back before the start
  // counts as no time at all.
  static std::int64_t ElapsedSeconds(UtcTime start, UtcTime now);
};

}  // namespace tycoon
