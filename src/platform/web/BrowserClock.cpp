/*
 * Asks JavaScript for the current time.
 */
#include "platform/web/BrowserClock.h"

#include <emscripten.h>

#include <cmath>

namespace {

EM_JS(double, tycoon_date_now, (), { return Date.now(); });

}  // namespace

namespace tycoon {

UtcTime BrowserClock::UtcNow() const {
  // The number arrives as a double; floor makes it whole milliseconds before the integer
  // conversion.
  const auto milliseconds = static_cast<long long>(std::floor(tycoon_date_now()));
  return UtcTime(std::chrono::milliseconds(milliseconds));
}

}  // namespace tycoon
