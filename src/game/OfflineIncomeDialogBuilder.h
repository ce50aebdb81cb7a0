#pragma once

#include "toolkit/StringLocalizer.h"
#include "toolkit/Widget.h"
#include "toolkit/WidgetTree.h"
#include "ui/OfflineIncomeUi.h"

namespace tycoon {

// The offline-income dialog's widgets; the window starts hidden. The video button stands in a
// group that dims it while no video is ready.
//
//   offline-income-dialog                     the view's object, always active
//   offline-income-dialog/window              the dialog
//   offline-income-dialog/title               text "offline_income_title_key"
//   offline-income-dialog/explanation         text "offline_income_explanation_key"
//   offline-income-dialog/amount-text         the amount earned away
//   offline-income-dialog/collect-button      collect the amount once
//   offline-income-dialog/collect-label       text "offline_income_collect_key"
//   offline-income-dialog/video-group         group
//   offline-income-dialog/video-button        three times for a video, in the group
//   offline-income-dialog/video-label         text "offline_income_video_key"
//   offline-income-dialog/loading             loading indicator (a picture)
//   offline-income-dialog/gold-button         three times for 5 gold
//   offline-income-dialog/gold-label          text "offline_income_gold_key"
class OfflineIncomeDialogBuilder {
 public:
  static OfflineIncomeUi::Widgets Build(WidgetTree& tree, Widget& parent,
                                        StringLocalizer& localizer);
};

}  // namespace tycoon
