#pragma once

#include <chrono>
#include <optional>
#include <stdexcept>
#include <string>

#include "economy/DateUtils.h"
#include "engine/UtcClock.h"

namespace tycoon::testing {

// A UTC time from its saved text form, "2024-03-05 12:00:00Z".
inline UtcTime At(const std::string& text) {
  std::optional<UtcTime> t = DateUtils::ParseDateTime(text);
  if (!t) throw std::invalid_argument("not a date-time: " + text);
  return *t;
}

}  // namespace tycoon::testing
