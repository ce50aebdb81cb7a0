#pragma once

#include <cstdint>

#include "engine/Event.h"

namespace tycoon {

// The tutorial state machine as the tutorial mine sees it: the triggers the mine reports, and the
// level it relays to its panel.
class TutorialTriggers {
 public:
  virtual ~TutorialTriggers() = default;

  virtual void OnOpenFirstMine() = 0;
  virtual void OnClickFirstMine() = 0;
  virtual void OnUpgradeFirstMine() = 0;
  virtual void OnFirstManagerHired() = 0;
  virtual void OnFirstInsiderHired() = 0;
  virtual void OnFirstOprimizerHired() = 0;

  // The state machine's TutorialLevelChanged event.
  virtual Event<std::int32_t>& TutorialLevelEvent() = 0;
  // Re-publishes the level, once the state machine has started.
  virtual void RefreshEvents() = 0;
};

}  // namespace tycoon
