#pragma once

#include <ostream>

#include "toolkit/WidgetTree.h"

namespace tycoon {

// Writes every widget of a tree (the root aside) as JSON, one widget a line, parents before
// their children:
//
//   {"widgets":[
//   {"blocks":false,"id":"mine-12/level-button","instance":"12","kind":"button","name":"level-button","parent":"mine-12/opened-ui","template":"mine"},
//   ...
//   ]}
//
// "parent" is empty for a widget under the root; "blocks" is true for a dialog that blocks
// presses beneath it. The page check (scripts/site/check-page.mjs)
// reads it.
class WidgetDump {
 public:
  static void Write(WidgetTree& tree, std::ostream& out);
};

}  // namespace tycoon
