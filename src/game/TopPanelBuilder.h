#pragma once

#include "toolkit/WidgetTree.h"
#include "ui/TopPanel.h"

namespace tycoon {

// Ids: top-panel, top-panel/money-text, top-panel/gold-text, top-panel/investors-text.
class TopPanelBuilder {
 public:
  static TopPanel::Widgets Build(WidgetTree& tree, Widget& parent);
};

}  // namespace tycoon
