#include "ui/FutureIncomeUi.h"

#include "economy/Deposit.h"
#include "numerics/CurrencyDisplayer.h"
#include "rewards/Appoint.h"
#include "toolkit/WidgetTree.h"
#include "ui/AdButton.h"

namespace tycoon {

FutureIncomeUi::FutureIncomeUi(Widgets widgets, Deposit& deposit, Appoint& appoint,
                               SoundEffects& audioPlayer)
    : _w(widgets), _deposit(deposit), _appoint(appoint), _audioPlayer(audioPlayer) {
  _visibility.Add(_w.view.VisibilityChanged, [this](bool visible) { OnVisibilityChanged(visible); });
  if (_w.view.Tree().VisibilityAnnounced() && _w.view.ActiveInHierarchy()) OnVisibilityChanged(true);
}

void FutureIncomeUi::OnVisibilityChanged(bool visible) {
  _subscriptions.Clear();
  if (!visible) return;
  _adButtonCanvasGroup = AdButton::GroupOf(_w.getFutureByAdButton);
  // No republication is asked for: the dialog opens on the wallet's count, and the video state
  // comes once a second.
  _subscriptions.Add(_deposit.FutureIncomeEvent, [this](const BigRational& amount) { ShowDialog(amount); });
  _subscriptions.Add(_appoint.IsAdLoadedEvent, [this](bool isLoaded) { ShowLoadAddStatus(isLoaded); });
  _subscriptions.Add(_appoint.RewardCancelledEvent, [this](RewardType reward) { OnRewardCancelled(reward); });
  _subscriptions.Add(_w.closeDialogButton.Pressed, [this] { OnCloseDialogClick(); });
  _subscriptions.Add(_w.okButton.Pressed, [this] { OnCloseDialogClick(); });
  _subscriptions.Add(_w.getFutureByAdButton.Pressed, [this] { OnGetFutureIncomeClick(); });
}

void FutureIncomeUi::ShowDialog(const BigRational& amount) {
  _isAdDialog = amount != BigRational::Zero();
  if (_isAdDialog) _w.futureIncomeText.SetText(CurrencyDisplayer::DisplayCurrency(amount));
  _w.futureIncomeText.SetActive(_isAdDialog);
  _w.positiveExplanationText.SetActive(_isAdDialog);
  _w.getFutureByAdButton.SetActive(_isAdDialog);
  _w.negativeExplanationText.SetActive(!_isAdDialog);
  _w.okButton.SetActive(!_isAdDialog);
  _w.futureIncomeDialog.SetActive(true);
}

void FutureIncomeUi::ShowLoadAddStatus(bool isLoaded) {
  SetAdButtonEnabled(isLoaded);
  _w.loadingAdStatus.SetActive(_isAdDialog && !isLoaded);
}

void FutureIncomeUi::OnCloseDialogClick() {
  _audioPlayer.PlayClickSound();
  _w.futureIncomeDialog.SetActive(false);
}

void FutureIncomeUi::OnGetFutureIncomeClick() {
  _audioPlayer.PlayClickSound();
  _appoint.GetFutureIncome();
  _w.futureIncomeDialog.SetActive(false);
}

void FutureIncomeUi::OnRewardCancelled(RewardType reward) {
  // The video was not watched to its end: the offer the dialog hid for it comes back.
  if (reward == RewardType::FutureIncome && _deposit.FutureIncome()) ShowDialog(*_deposit.FutureIncome());
}

void FutureIncomeUi::SetAdButtonEnabled(bool enabled) {
  AdButton::SetEnabled(_w.getFutureByAdButton, _adButtonCanvasGroup, enabled, DisabledAlpha);
}

}  // namespace tycoon
