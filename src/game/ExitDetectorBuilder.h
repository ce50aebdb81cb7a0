#pragma once

#include "services/ExitDetector.h"
#include "toolkit/Widget.h"
#include "toolkit/WidgetTree.h"

namespace tycoon {

// The exit confirmation's widgets; the dialog starts hidden. Its fixed texts are the page's.
//
//   exit-detector                       the view's object, always active
//   exit-detector/dialog                the dialog
//   exit-detector/no-button             stays in the game
//   exit-detector/yes-button            quits
class ExitDetectorBuilder {
 public:
  static ExitDetector::Widgets Build(WidgetTree& tree, Widget& parent);
};

}  // namespace tycoon
