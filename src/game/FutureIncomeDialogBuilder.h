#pragma once

#include "toolkit/StringLocalizer.h"
#include "toolkit/Widget.h"
#include "toolkit/WidgetTree.h"
#include "ui/FutureIncomeUi.h"

namespace tycoon {

// The future-income dialog's widgets; the window starts hidden. The video button stands in a
// group that dims it while no video is ready.
//
//   future-income-dialog                      the view's object, always active
//   future-income-dialog/window               the dialog
//   future-income-dialog/title                text "future_income_title_key"
//   future-income-dialog/amount-text          the amount offered
//   future-income-dialog/positive-text        text "future_income_positive_key"
//   future-income-dialog/negative-text        text "future_income_negative_key"
//   future-income-dialog/video-group          group
//   future-income-dialog/video-button         take the amount for a video, in the group
//   future-income-dialog/video-label          text "future_income_video_key"
//   future-income-dialog/loading              loading indicator (a picture)
//   future-income-dialog/ok-button            closes when there is nothing to earn
//   future-income-dialog/ok-label             text "future_income_ok_key"
//   future-income-dialog/close-button         closes
//   future-income-dialog/close-label          text "future_income_close_key"
class FutureIncomeDialogBuilder {
 public:
  static FutureIncomeUi::Widgets Build(WidgetTree& tree, Widget& parent,
                                       StringLocalizer& localizer);
};

}  // namespace tycoon
