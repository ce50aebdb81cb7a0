/*
 * Supplies the operating system's current time through the UtcClock interface.
 */
#pragma once

#include "engine/UtcClock.h"

namespace tycoon {

class SystemClock final : public UtcClock {
 public:
  UtcTime UtcNow() const override;
};

}  // namespace tycoon
