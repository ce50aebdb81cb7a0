#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/UtcClock.h"
#include "platform/KeyValueStore.h"

namespace tycoon {

// Stores and reads UTC date-times as text under a key, and formats second counts.
// The text form is "yyyy-MM-dd HH:mm:ssZ" (2024-03-05 07:08:09Z): whole seconds, UTC, and the Z
// is a plain letter.
class DateUtils {
 public:
  // Writes t to the nearest whole second below it.
  static void SetDateTime(KeyValueStore& store, std::string_view key, UtcTime t);

  // The date-time stored under key, or defaultValue when there is none. A stored text that is
  // not exactly a date-time counts as none, with one warning naming the key: a bad save must
  // never stop the game.
  static UtcTime GetDateTime(const KeyValueStore& store, std::string_view key,
                             UtcTime defaultValue);

  // "HH:mm:ss" with the hours not wrapped: 7199 gives 01:59:59, 360000 gives 100:00:00.
  static std::string FormatSeconds(std::int32_t total);

  // The text form and its exact reader, the two halves of the above. Times outside the years
  // 0001 to 9999 are written as the nearest end of that range, so that every written text
  // reads back.
  static std::string FormatDateTime(UtcTime t);
  static std::optional<UtcTime> ParseDateTime(std::string_view text);
};

}  // namespace tycoon
