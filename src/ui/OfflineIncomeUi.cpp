#include "ui/OfflineIncomeUi.h"

#include "economy/Deposit.h"
#include "numerics/CurrencyDisplayer.h"
#include "rewards/Appoint.h"
#include "toolkit/WidgetTree.h"
#include "ui/AdButton.h"

namespace tycoon {

OfflineIncomeUi::OfflineIncomeUi(Widgets widgets, Deposit& deposit, Appoint& appoint,
                                 SoundEffects& audioPlayer, RewardAnalytics& analytics)
    : GOLD_COST(5),
      _w(widgets),
      _deposit(deposit),
      _appoint(appoint),
      _audioPlayer(audioPlayer),
      _analytics(analytics) {
  _visibility.Add(_w.view.VisibilityChanged, [this](bool visible) { OnVisibilityChanged(visible); });
  if (_w.view.Tree().VisibilityAnnounced() && _w.view.ActiveInHierarchy()) OnVisibilityChanged(true);
}

void OfflineIncomeUi::OnVisibilityChanged(bool visible) {
  _subscriptions.Clear();
  if (!visible) return;
  _adButtonCanvasGroup = AdButton::GroupOf(_w.increaseIncomeByAdButton);
  // No republication is asked for: the dialog opens on the wallet's count, and the video state
  // comes once a second.
  _subscriptions.Add(_deposit.OfflineIncomeEvent, [this](const BigRational& amount) { ShowDialog(amount); });
  _subscriptions.Add(_appoint.IsAdLoadedEvent, [this](bool isLoaded) { ShowLoadAddStatus(isLoaded); });
  _subscriptions.Add(_appoint.RewardCancelledEvent, [this](RewardType reward) { OnRewardCancelled(reward); });
  _subscriptions.Add(_w.closeDialogButton.Pressed, [this] { OnCloseDialogClick(); });
  _subscriptions.Add(_w.increaseIncomeByAdButton.Pressed, [this] { OnIncreaseIncomeByAdClick(); });
  _subscriptions.Add(_w.increaseIncomeByGoldButton.Pressed, [this] { OnIncreaseIncomeByGoldClick(); });
}

void OfflineIncomeUi::ShowDialog(const BigRational& amount) {
  _w.offlineIncomeDialog.SetActive(true);
  _w.offlineIncomeText.SetText(CurrencyDisplayer::DisplayCurrency(amount));
}

void OfflineIncomeUi::ShowLoadAddStatus(bool isLoaded) {
  SetAdButtonEnabled(isLoaded);
  _w.loadingAdStatus.SetActive(!isLoaded);
}

void OfflineIncomeUi::OnCloseDialogClick() {
  _audioPlayer.PlayClickSound();
  _w.offlineIncomeDialog.SetActive(false);
  _deposit.GetOfflineIncome();
}

void OfflineIncomeUi::OnIncreaseIncomeByAdClick() {
  _audioPlayer.PlayClickSound();
  _appoint.IncreaseOfflineIncome();
  // The dialog goes only once the coordinator holds the request: with no video ready the request
  // is dropped, and hiding the dialog would throw the whole offer away.
  if (_appoint.CurrentReward() == RewardType::OfflineIncome) {
    _w.offlineIncomeDialog.SetActive(false);
  } else {
    ShowLoadAddStatus(false);
  }
}

void OfflineIncomeUi::OnRewardCancelled(RewardType reward) {
  // The video was not watched to its end: the offer the dialog hid for it comes back, unpaid.
  if (reward != RewardType::OfflineIncome) return;
  if (_deposit.IsOfflineIncomeOffered() && _deposit.OfflineIncome()) ShowDialog(*_deposit.OfflineIncome());
}

void OfflineIncomeUi::OnIncreaseIncomeByGoldClick() {
  // Too little gold: the wallet reports the shortage and the dialog stays with its amount unpaid.
  if (!_deposit.TryBuyGold(GOLD_COST)) return;
  _analytics.LogGoldOfflineIncome();
  _audioPlayer.PlayClickSound();
  _w.offlineIncomeDialog.SetActive(false);
  _deposit.GetTripleOfflineIncome();
}

void OfflineIncomeUi::SetAdButtonEnabled(bool enabled) {
  AdButton::SetEnabled(_w.increaseIncomeByAdButton, _adButtonCanvasGroup, enabled, DisabledAlpha);
}

}  // namespace tycoon
