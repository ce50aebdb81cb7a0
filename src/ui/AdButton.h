#pragma once

#include "toolkit/Button.h"
#include "toolkit/Group.h"

namespace tycoon {

// A video button switched on or off together with the group it stands in, which dims it while
// off. The group is the button's own group-opacity handle: its parent, when that is a group; a
// button without one is only switched.
class AdButton {
 public:
  static Group* GroupOf(Button& button);
  static void SetEnabled(Button& button, Group* group, bool enabled, float disabledAlpha);
};

}  // namespace tycoon
