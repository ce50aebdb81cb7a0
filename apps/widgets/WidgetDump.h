#pragma once

#include <ostream>

#include "toolkit/WidgetTree.h"

namespace tycoon {

// Writes every widget of a tree (the root aside) as JSON, one widget a line, parents before
// their children:
//
//   {"widgets":[
//   {"id":"mine-12/level-button","kind":"Button","parent":"mine-12/opened-ui","template":"mine","instance":"12","name":"level-button"},
//   ...
//   ]}
//
// "parent" is empty for a widget under the root. The page check (scripts/site/check-page.mjs)
// reads it.
class WidgetDump {
 public:
  static void Write(WidgetTree& tree, std::ostream& out);
};

}  // namespace tycoon
