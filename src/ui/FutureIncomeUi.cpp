/*
 * Builds and drives a dialog that either offers an amount for watching a video or says there is
 * nothing to earn. While the view is visible, the deposit's event opens the window through
 * ShowDialog, which picks one of the two faces by whether the amount is zero, and the ad state
 * switches the video button and the loading picture. Taking the offer asks Appoint for the reward
 * and hides the window; a cancelled reward brings it back with the amount the deposit still holds.
 */
#include "ui/FutureIncomeUi.h"

#include "economy/Deposit.h"
#include "numerics/CurrencyDisplayer.h"
#include "rewards/Appoint.h"
#include "toolkit/WidgetTree.h"
#include "ui/AdButton.h"

namespace tycoon {

FutureIncomeUi::Widgets FutureIncomeUi::Build(WidgetTree& tree, Widget& parent,
                                              StringLocalizer& localizer) {
  Object& view = tree.CreatePanel(parent, "future-income-dialog");
  Object& window = tree.Create<Object>(view, "window");
  // Only this child is hidden, not the view: the subscriptions hang on the view's visibility, so
  // hiding the view would leave the dialog deaf to the event that opens it.
  window.SetActive(false);
  window.SetBlocksPressesBeneath(true);
  auto label = [&](Widget& under, const char* name, std::string_view key) -> Text& {
    Text& text = tree.Create<Text>(under, name);
    localizer.SetStringByKey(key, text);
    return text;
  };
  label(window, "title", "future_income_title_key");
  Text& amount = tree.Create<Text>(window, "amount-text");
  Text& positive = label(window, "positive-text", "future_income_positive_key");
  Text& negative = label(window, "negative-text", "future_income_negative_key");
  Group& videoGroup = tree.Create<Group>(window, "video-group");
  Button& video = tree.Create<Button>(videoGroup, "video-button");
  label(video, "video-label", "future_income_video_key");
  Image& loading = tree.Create<Image>(window, "loading");
  loading.SetPicture("ui/ad-loading");
  loading.SetActive(false);
  Button& ok = tree.Create<Button>(window, "ok-button");
  label(ok, "ok-label", "future_income_ok_key");
  Button& close = tree.Create<Button>(window, "close-button");
  label(close, "close-label", "future_income_close_key");

  return FutureIncomeUi::Widgets{
      .view = view,
      .futureIncomeDialog = window,
      .loadingAdStatus = loading,
      .closeDialogButton = close,
      .getFutureByAdButton = video,
      .futureIncomeText = amount,
      .positiveExplanationText = positive,
      .negativeExplanationText = negative,
      .okButton = ok,
  };
}

FutureIncomeUi::FutureIncomeUi(Widgets widgets, Deposit& deposit, Appoint& appoint,
                               SoundEffects& audioPlayer)
    : _w(widgets), _deposit(deposit), _appoint(appoint), _audioPlayer(audioPlayer) {
  _visibility.Add(_w.view.VisibilityChanged, [this](bool visible) { OnVisibilityChanged(visible); });
  // If the tree has already announced visibility, the event for this view has gone by, so the
  // handler is run by hand; otherwise nothing would be subscribed until the next change.
  if (_w.view.Tree().VisibilityAnnounced() && _w.view.ActiveInHierarchy()) OnVisibilityChanged(true);
}

void FutureIncomeUi::OnVisibilityChanged(bool visible) {
  // Clearing first also covers a repeated "visible", which would otherwise subscribe each handler
  // twice.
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
  // Zero selects the explanation with the OK button, anything else the amount with the video
  // button. The flag is kept because ShowLoadAddStatus needs it later.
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
  // The loading picture belongs to the offer face alone: with nothing to earn it stays hidden even
  // while no video is loaded.
  _w.loadingAdStatus.SetActive(_isAdDialog && !isLoaded);
}

void FutureIncomeUi::OnCloseDialogClick() {
  _audioPlayer.PlayClickSound();
  _w.futureIncomeDialog.SetActive(false);
}

// The window closes without waiting for the video's outcome; OnRewardCancelled is what opens it
// again.
void FutureIncomeUi::OnGetFutureIncomeClick() {
  _audioPlayer.PlayClickSound();
  _appoint.GetFutureIncome();
  _w.futureIncomeDialog.SetActive(false);
}

// Cancellations of other rewards are ignored, and the held amount is tested before it is
// dereferenced, so with none held the window stays closed.
void FutureIncomeUi::OnRewardCancelled(RewardType reward) {
  // The video was not watched to its end: the offer the dialog hid for it comes back.
  if (reward == RewardType::FutureIncome && _deposit.FutureIncome()) ShowDialog(*_deposit.FutureIncome());
}

void FutureIncomeUi::SetAdButtonEnabled(bool enabled) {
  AdButton::SetEnabled(_w.getFutureByAdButton, _adButtonCanvasGroup, enabled, DisabledAlpha);
}

}  // namespace tycoon
