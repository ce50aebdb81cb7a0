#pragma once

#include "economy/RewardAnalytics.h"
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

// The offline-income dialog: opened by the wallet's offline count when the automated mines earned
// something while the game was away; collects the amount, or three times it for one video or for
// five gold. While open it shows the wallet's latest offer, which a later count may have grown.
class OfflineIncomeUi {
 public:
  static constexpr float DisabledAlpha = 0.55f;

  struct Widgets {
    Widget& view;  // the view's own object; it stays active, the dialog is its child
    Widget& offlineIncomeDialog;
    Button& closeDialogButton;
    Button& increaseIncomeByAdButton;
    Button& increaseIncomeByGoldButton;
    Widget& loadingAdStatus;
    Text& offlineIncomeText;
  };

  OfflineIncomeUi(Widgets widgets, Deposit& deposit, Appoint& appoint, SoundEffects& audioPlayer,
                  RewardAnalytics& analytics);
  OfflineIncomeUi(const OfflineIncomeUi&) = delete;
  OfflineIncomeUi& operator=(const OfflineIncomeUi&) = delete;

  const BigRational GOLD_COST;

  void ShowDialog(const BigRational& amount);
  void ShowLoadAddStatus(bool isLoaded);
  void OnCloseDialogClick();
  void OnIncreaseIncomeByAdClick();
  void OnIncreaseIncomeByGoldClick();
  void OnRewardCancelled(RewardType reward);

 private:
  void OnVisibilityChanged(bool visible);
  void SetAdButtonEnabled(bool enabled);

  Widgets _w;
  Deposit& _deposit;
  Appoint& _appoint;
  SoundEffects& _audioPlayer;
  RewardAnalytics& _analytics;
  Group* _adButtonCanvasGroup = nullptr;
  Subscriptions _visibility;     // for the view's whole life
  Subscriptions _subscriptions;  // while visible
};

}  // namespace tycoon
