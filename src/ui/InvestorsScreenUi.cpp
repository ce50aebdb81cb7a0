/*
 * Shows income before and after an investors purchase and runs the dialog that makes it. While the
 * screen is visible, the deposit's events fill the texts, and the investors on offer decide
 * through SetPurchaseButtons whether the purchase buttons work or a note is shown. Both purchase
 * paths ask the deposit afresh before acting, then log, advance the tutorial, add the investors
 * and close the dialog. Hiding the screen drops every subscription but the one to its visibility.
 */
#include "ui/InvestorsScreenUi.h"

#include <cstddef>
#include <string>

#include "analytics/GameAnalytics.h"
#include "economy/Deposit.h"
#include "economy/InvestorsPurchase.h"
#include "numerics/CurrencyDisplayer.h"
#include "services/AudioPlayer.h"
#include "ui/model/TutorialStateMachine.h"

namespace tycoon {

InvestorsScreenUi::Widgets InvestorsScreenUi::Build(WidgetTree& tree, Widget& parent) {
  Object& screen = tree.CreatePanel(parent, "investors-screen");
  Text& before = tree.Create<Text>(screen, "before-value-text");
  Text& after = tree.Create<Text>(screen, "after-value-text");
  Text& money = tree.Create<Text>(screen, "money-text");
  Text& investors = tree.Create<Text>(screen, "investors-text");
  Button& show = tree.Create<Button>(screen, "show-dialog-button");
  std::array<Widget*, 3> arrows{};
  for (std::size_t i = 0; i < arrows.size(); ++i) {
    // The names count from 1, so index 0 becomes "arrow-step8-1".
    arrows[i] = &tree.Create<Object>(screen, "arrow-step8-" + std::to_string(i + 1));
    arrows[i]->SetActive(false);
  }
  Object& dialog = tree.Create<Object>(screen, "dialog");
  dialog.SetActive(false);
  dialog.SetBlocksPressesBeneath(true);
  Object& needed = tree.Create<Object>(dialog, "needed-note");
  needed.SetActive(false);
  Text& neededMoney = tree.Create<Text>(needed, "needed-money-text");
  Button& free = tree.Create<Button>(dialog, "free-button");
  Button& gold = tree.Create<Button>(dialog, "buy-gold-button");
  Button& close = tree.Create<Button>(dialog, "close-dialog-button");
  // Filled by position, so the order must follow the fields of Widgets: two texts or two buttons
  // swapped here would still compile.
  return InvestorsScreenUi::Widgets{screen, before, after, money,  investors, show,
                                    dialog, close,  free,  gold,   arrows,    &needed,
                                    &neededMoney};
}

InvestorsScreenUi::InvestorsScreenUi(Widgets widgets, Models models)
    : _widgets(widgets),
      _deposit(models.deposit),
      _audioPlayer(models.audioPlayer),
      _tutorialStateMachine(models.tutorialStateMachine),
      _analytics(models.analytics) {
  _lifetime.Add(_widgets.object.VisibilityChanged,
                [this](bool visible) { OnVisibilityChanged(visible); });
}

void InvestorsScreenUi::OnVisibilityChanged(bool visible) {
  // Clearing before subscribing keeps one handler per event even if "visible" is announced twice.
  _whileVisible.Clear();
  if (!visible) return;
  _analytics.LogScreen(std::string(InvestorsScreen));

  _whileVisible.Add(_deposit.IncomePerSecond, [this](const BigRational& v) { ShowBeforeIncome(v); });
  _whileVisible.Add(_deposit.MoneyInvestorsPurchase,
                    [this](const BigRational& money, const BigRational& investors) {
                      ShowInvestorsPurchase(money, investors);
                    });
  _whileVisible.Add(_deposit.IncomeAfterInvestorsPerSecond,
                    [this](const BigRational& v) { ShowAfterIncome(v); });
  _whileVisible.Add(_tutorialStateMachine.TutorialLevelChanged,
                    [this](std::int32_t level) { OnTutorialLevelChanged(level); });
  // Must follow the subscription above, so that the arrows take up the current level instead of
  // waiting for the next change.
  _tutorialStateMachine.RefreshEvents();

  _whileVisible.Add(_widgets.showDialogButton.Pressed, [this] { OnShowDialogButtonClick(); });
  _whileVisible.Add(_widgets.closeDialogButton.Pressed, [this] { OnCloseDialogClick(); });
  _whileVisible.Add(_widgets.freeButton.Pressed, [this] { OnFreeButtonClick(); });
  _whileVisible.Add(_widgets.buyGoldButton.Pressed, [this] { OnGoldButtonClick(); });
  // The offer is republished only every half second; the buttons must not wait for it.
  SetPurchaseButtons(_deposit.GetInvestorsPurchase());
}

void InvestorsScreenUi::ShowBeforeIncome(const BigRational& income) {
  _widgets.beforeValueText.SetText(CurrencyDisplayer::DisplayCurrency(income) + "/s");
}

void InvestorsScreenUi::ShowAfterIncome(const BigRational& income) {
  _widgets.afterValueText.SetText(CurrencyDisplayer::DisplayCurrency(income) + "/s");
}

void InvestorsScreenUi::ShowInvestorsPurchase(const BigRational& money,
                                              const BigRational& investors) {
  _widgets.moneyText.SetText(CurrencyDisplayer::DisplayCurrency(money));
  _widgets.investorsText.SetText(CurrencyDisplayer::DisplayCurrency(investors));
  SetPurchaseButtons(investors);
}

// Buttons and note are opposites: with 3 investors on offer the buttons work and the note is
// hidden; with 0 the buttons are off and the note gives the money for the first one. The note is
// optional, and without it only the buttons are set.
void InvestorsScreenUi::SetPurchaseButtons(const BigRational& investors) {
  const bool onOffer = investors > BigRational::Zero();
  _widgets.freeButton.SetInteractable(onOffer);
  _widgets.buyGoldButton.SetInteractable(onOffer);
  if (!_widgets.neededNote) return;
  _widgets.neededNote->SetActive(!onOffer);
  if (onOffer || !_widgets.neededMoneyText) return;
  const std::string needed = CurrencyDisplayer::DisplayCurrency(InvestorsPurchase::MoneyFor(1));
  // This runs on every published offer, so the text is written only when it differs.
  if (_widgets.neededMoneyText->Content() != needed) _widgets.neededMoneyText->SetText(needed);
}

void InvestorsScreenUi::OnTutorialLevelChanged(std::int32_t level) {
  // The same comparison hides the arrows again once the level moves on from 8.
  for (Widget* arrow : _widgets.arrowsStep8) arrow->SetActive(level == 8);
}

void InvestorsScreenUi::OnShowDialogButtonClick() {
  // A purchase a moment ago took the offer away: the dialog says so at once.
  SetPurchaseButtons(_deposit.GetInvestorsPurchase());
  _widgets.dialog.SetActive(true);
  _audioPlayer.PlayClickSound();
}

void InvestorsScreenUi::OnCloseDialogClick() {
  _widgets.dialog.SetActive(false);
  _audioPlayer.PlayClickSound();
}

void InvestorsScreenUi::OnFreeButtonClick() {
  // Asked of the wallet itself, not of the last half-second offer: money may have moved since.
  const BigRational investors = _deposit.GetInvestorsPurchase();
  // Without this check a press would spend the money and reset the mines for no investors. The
  // dialog stays open in that case.
  if (investors <= BigRational::Zero()) return;
  _analytics.LogFreeInvestorsMultiplier();
  _tutorialStateMachine.OnInvestorsAttracted();
  _audioPlayer.PlayClickSound();
  // Adds the very count checked above, so the guard and the purchase agree.
  _deposit.AddInvestorsByMoney(investors);
  OnCloseDialogClick();
}

void InvestorsScreenUi::OnGoldButtonClick() {
  // The offer is checked before the gold is touched, since TryBuyGold takes the payment: the other
  // way round, 15 gold could go for no investors.
  if (_deposit.GetInvestorsPurchase() <= BigRational::Zero()) return;
  // A refused payment leaves the dialog open and skips the log and the tutorial step, which
  // therefore count completed payments only.
  if (!_deposit.TryBuyGold(_goldInvestorsCost)) return;  // the wallet has told the shortage
  _analytics.LogGoldInvestorsMultiplier();
  _tutorialStateMachine.OnInvestorsAttracted();
  _audioPlayer.PlayClickSound();
  // The count is read after the gold is paid, not carried over from the check at the top.
  const BigRational investors = _deposit.GetInvestorsPurchase();
  _deposit.AddInvestorsByGold(investors);
  OnCloseDialogClick();
}

}  // namespace tycoon
