#pragma once

#include "economy/RewardAnalytics.h"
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
  static Widgets Build(WidgetTree& tree, Widget& parent, StringLocalizer& localizer);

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
