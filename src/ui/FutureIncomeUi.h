#pragma once

#include "economy/SoundEffects.h"
#include "engine/Subscriptions.h"
#include "numerics/BigRational.h"
#include "rewards/RewardType.h"
#include "toolkit/Button.h"
#include "toolkit/Group.h"
#include "toolkit/Text.h"
#include "toolkit/Widget.h"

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
