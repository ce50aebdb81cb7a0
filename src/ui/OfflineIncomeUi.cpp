#include "ui/OfflineIncomeUi.h"

#include "economy/Deposit.h"
#include "numerics/CurrencyDisplayer.h"
#include "rewards/Appoint.h"
#include "toolkit/WidgetTree.h"
#include "ui/AdButton.h"

namespace tycoon {

OfflineIncomeUi::Widgets OfflineIncomeUi::Build(WidgetTree& tree, Widget& parent,
                                                StringLocalizer& localizer) {
  Object& view = tree.CreatePanel(parent, "offline-income-dialog");
  Object& window = tree.Create<Object>(view, "window");
  window.SetActive(false);
  window.SetBlocksPressesBeneath(true);
  auto label = [&](Widget& under, const char* name, std::string_view key) -> Text& {
    Text& text = tree.Create<Text>(under, name);
    localizer.SetStringByKey(key, text);
    return text;
  };
  label(window, "title", "offline_income_title_key");
  label(window, "explanation", "offline_income_explanation_key");
  Text& amount = tree.Create<Text>(window, "amount-text");
  Button& collect = tree.Create<Button>(window, "collect-button");
  label(collect, "collect-label", "offline_income_collect_key");
  Group& videoGroup = tree.Create<Group>(window, "video-group");
  Button& video = tree.Create<Button>(videoGroup, "video-button");
  label(video, "video-label", "offline_income_video_key");
  Image& loading = tree.Create<Image>(window, "loading");
  loading.SetPicture("ui/ad-loading");
  loading.SetActive(false);
  Button& gold = tree.Create<Button>(window, "gold-button");
  label(gold, "gold-label", "offline_income_gold_key");

  return OfflineIncomeUi::Widgets{
      .view = view,
      .offlineIncomeDialog = window,
      .closeDialogButton = collect,
      .increaseIncomeByAdButton = video,
      .increaseIncomeByGoldButton = gold,
      .loadingAdStatus = loading,
      .offlineIncomeText = amount,
  };
}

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
  // The amount is written before the dialog opens: should the text fail, no dialog shows an
  // empty amount.
  _w.offlineIncomeText.SetText(CurrencyDisplayer::DisplayCurrency(amount));
  _w.offlineIncomeDialog.SetActive(true);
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
