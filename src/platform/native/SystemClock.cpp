/*
 * Reads the machine's wall clock, cut to whole milliseconds.
 */
#include "platform/native/SystemClock.h"

namespace tycoon {

UtcTime SystemClock::UtcNow() const {
  return std::chrono::time_point_cast<std::chrono::milliseconds>(std::chrono::system_clock::now());
}

}  // namespace tycoon
