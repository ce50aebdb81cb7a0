#pragma once

#include "economy/SoundEffects.h"
#include "engine/Subscriptions.h"
#include "numerics/BigRational.h"
#include "rewards/RewardType.h"
#include "toolkit/Button.h"
#include "toolkit/Group.h"
#include "toolkit/StringLocalizer.h"
#include "toolkit/Text.h"
#include "toolkit/Widget.h"
#include "toolkit/WidgetTree.h"

namespace tycoon {

class Appoint;
class Deposit;

// The future-income dialog: opened by the wallet's future-income count (the ad panel's button),
// it offers what the automated mines would earn in the next five hours for one video, or says
// that there is nothing to earn. The amount offered is the one counted when it opened; the
// coordinator pays it when the video's reward arrives.
class FutureIncomeUi {
 public:
  static constexpr float DisabledAlpha = 0.55f;

  struct Widgets {
    Widget& view;  // the view's own object; it stays active, the dialog is its child
    Widget& futureIncomeDialog;
    Widget& loadingAdStatus;
    Button& closeDialogButton;
    Button& getFutureByAdButton;
    Text& futureIncomeText;
    Text& positiveExplanationText;
    Text& negativeExplanationText;
    Button& okButton;
  };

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
  static Widgets Build(WidgetTree& tree, Widget& parent, StringLocalizer& localizer);

  FutureIncomeUi(Widgets widgets, Deposit& deposit, Appoint& appoint, SoundEffects& audioPlayer);
  FutureIncomeUi(const FutureIncomeUi&) = delete;
  FutureIncomeUi& operator=(const FutureIncomeUi&) = delete;

  void ShowDialog(const BigRational& amount);
  void ShowLoadAddStatus(bool isLoaded);
  void OnCloseDialogClick();
  void OnGetFutureIncomeClick();
  void OnRewardCancelled(RewardType reward);

  bool IsAdDialog() const { return _isAdDialog; }

 private:
  void OnVisibilityChanged(bool visible);
  void SetAdButtonEnabled(bool enabled);

  Widgets _w;
  Deposit& _deposit;
  Appoint& _appoint;
  SoundEffects& _audioPlayer;
  Group* _adButtonCanvasGroup = nullptr;
  bool _isAdDialog = false;
  Subscriptions _visibility;     // for the view's whole life
  Subscriptions _subscriptions;  // while visible
};

}  // namespace tycoon
