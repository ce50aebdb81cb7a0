/*
 * Writes the wallet's balances and the income rate as text while the panel is visible. Each
 * balance event goes through its own small method into Show, which remembers the last amount so
 * that it can tell growth from a mere rewrite. A change of notation runs the same methods again
 * with the current values.
 */
#include "ui/TopPanel.h"

#include "economy/Deposit.h"
#include "economy/IncomeRate.h"
#include "numerics/CurrencyDisplayer.h"
#include "services/NotationChoice.h"

namespace tycoon {

TopPanel::Widgets TopPanel::Build(WidgetTree& tree, Widget& parent) {
  Object& panel = tree.CreatePanel(parent, "top-panel");
  Text& money = tree.Create<Text>(panel, "money-text");
  Text& gold = tree.Create<Text>(panel, "gold-text");
  Text& investors = tree.Create<Text>(panel, "investors-text");
  Text& incomeRate = tree.Create<Text>(panel, "income-rate-text");
  return TopPanel::Widgets{panel, money, gold, investors, &incomeRate};
}

// Without instruments the panel neither follows the income rate nor reacts to a change of
// notation.
TopPanel::TopPanel(Widgets widgets, Deposit& deposit)
    : TopPanel(widgets, deposit, Instruments{}) {}

TopPanel::TopPanel(Widgets widgets, Deposit& deposit, Instruments instruments)
    : _widgets(widgets), _deposit(deposit), _instruments(instruments) {
  // The wallet is subscribed to only from this event, so an announcement made before this line
  // goes unseen. The panel therefore has to exist before its visibility is announced.
  _lifetime.Add(_widgets.object.VisibilityChanged,
                [this](bool visible) { OnVisibilityChanged(visible); });
}

void TopPanel::OnVisibilityChanged(bool visible) {
  // Cleared on both paths, so a repeated "visible" does not double the handlers.
  _whileVisible.Clear();
  if (!visible) return;
  _whileVisible.Add(_deposit.MoneyEvent, [this](const BigRational& v) { ShowMoney(v); });
  _whileVisible.Add(_deposit.GoldEvent, [this](const BigRational& v) { ShowGold(v); });
  _whileVisible.Add(_deposit.InvestorsEvent, [this](const BigRational& v) { ShowInvestors(v); });
  // Both are needed, as ShowIncomeRate dereferences the text without a check.
  if (_instruments.incomeRate && _widgets.incomeRateText) {
    _whileVisible.Add(_instruments.incomeRate->Counted,
                      [this](const BigRational& v) { ShowIncomeRate(v); });
  }
  if (_instruments.notation) {
    // The new notation is not passed on: DisplayCurrency gets the amount alone, so it must already
    // format the new way when this event is raised. An unchanged amount is not greater than the
    // one shown, so the rewrite causes no jump.
    _whileVisible.Add(_instruments.notation->Changed, [this](Notation) {
      // Before the wallet has started its balances are not its own yet; it publishes them then.
      if (_deposit.IsStarted()) {
        ShowMoney(_deposit.Money());
        ShowGold(_deposit.Gold());
        ShowInvestors(_deposit.Investors());
      }
      if (_instruments.incomeRate && _widgets.incomeRateText) {
        ShowIncomeRate(_instruments.incomeRate->PerSecond());
      }
    });
  }
}

void TopPanel::Show(Text& text, std::optional<BigRational>& shown, const BigRational& amount) {
  std::string display = CurrencyDisplayer::DisplayCurrency(amount);
  // Must run before SetText, as it compares with the old content. The first amount never jumps,
  // nor does growth that still reads the same, say "1.50 K" before and after.
  if (shown && amount > *shown && display != text.Content()) text.MarkGrown();
  text.SetText(display);
  // Stored after a fall too, so going from 10 to 5 and then 8 counts as growth at 8.
  shown = amount;
}

void TopPanel::ShowMoney(const BigRational& money) { Show(_widgets.moneyText, _money, money); }

void TopPanel::ShowGold(const BigRational& gold) { Show(_widgets.goldText, _gold, gold); }

// Bypasses Show, so a rising rate does not make its text jump.
void TopPanel::ShowIncomeRate(const BigRational& perSecond) {
  _widgets.incomeRateText->SetText(CurrencyDisplayer::DisplayCurrency(perSecond));
}

void TopPanel::ShowInvestors(const BigRational& investors) {
  Show(_widgets.investorsText, _investors, investors);
}

}  // namespace tycoon
