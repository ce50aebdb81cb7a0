#pragma once

#include "toolkit/StringLocalizer.h"
#include "toolkit/Widget.h"
#include "toolkit/WidgetTree.h"
#include "ui/AdvertisingPanelUi.h"

namespace tycoon {

// The ad panel's widgets. Each button stands in a group that dims it while it is off; the
// badges sit inside their buttons and their texts inside the badges, so that a hidden badge
// hides its text. The accelerator's running indicator and time stand outside its group, so that
// they do not dim with the button at the maximum step.
//
//   ad-panel                                  the panel (the view's object)
//   ad-panel/gold-group                       group
//   ad-panel/gold-button                      button, in the group
//   ad-panel/gold-label                       text "gold_ad_key"
//   ad-panel/gold-status-image                badge
//   ad-panel/gold-status-text                 loading text or time left, in the badge
//   ad-panel/future-group, future-button, future-label ("future_ad_key"),
//            future-status-image, future-status-text        the same for future income
//   ad-panel/accelerator-group                group
//   ad-panel/accelerator-button               button, in the group
//   ad-panel/accelerator-label                the length the next video gives
//   ad-panel/accelerator-loading              loading indicator (a picture)
//   ad-panel/accelerator-status               shown while the accelerator runs
//   ad-panel/accelerator-time                 holder of the time left
//   ad-panel/accelerator-time-text            time left, in the holder
class AdvertisingPanelBuilder {
 public:
  static AdvertisingPanelUi::Widgets Build(WidgetTree& tree, Widget& parent,
                                           StringLocalizer& localizer);
};

}  // namespace tycoon
