#pragma once

namespace tycoon {

// The income accelerator as the mines see it: while it runs, a cycle pays three times over.
class IncomeAccelerator {
 public:
  virtual ~IncomeAccelerator() = default;

  // Asked at every cycle payment and every income publication; cheap.
  virtual bool IsMultiplied() const = 0;
};

}  // namespace tycoon
