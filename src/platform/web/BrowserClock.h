#pragma once

#include "engine/UtcClock.h"

namespace tycoon {

// The page's wall clock (Date.now), which is UTC; a test moves it with the browser's own clock
// control.
class BrowserClock final : public UtcClock {
 public:
  UtcTime UtcNow() const override;
};

}  // namespace tycoon
