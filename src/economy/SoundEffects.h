#pragma once

namespace tycoon {

// The sounds the economy plays.
class SoundEffects {
 public:
  virtual ~SoundEffects() = default;

  virtual void PlayClickSound() = 0;     // staff buttons
  virtual void PlayCoinDropSound() = 0;  // a cycle started by hand
  virtual void PlayOpenSound() = 0;      // a mine opened, a lock bought
  virtual void PlayUpgradeSound() = 0;   // a level bought
};

}  // namespace tycoon
