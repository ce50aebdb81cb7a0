#include "ui/TopPanel.h"

#include "economy/Deposit.h"
#include "numerics/CurrencyDisplayer.h"

namespace tycoon {

TopPanel::TopPanel(Widgets widgets, Deposit& deposit) : _widgets(widgets), _deposit(deposit) {
  _lifetime.Add(_widgets.object.VisibilityChanged,
                [this](bool visible) { OnVisibilityChanged(visible); });
}

void TopPanel::OnVisibilityChanged(bool visible) {
  _whileVisible.Clear();
  if (!visible) return;
  _whileVisible.Add(_deposit.MoneyEvent, [this](const BigRational& v) { ShowMoney(v); });
  _whileVisible.Add(_deposit.GoldEvent, [this](const BigRational& v) { ShowGold(v); });
  _whileVisible.Add(_deposit.InvestorsEvent, [this](const BigRational& v) { ShowInvestors(v); });
}

void TopPanel::ShowMoney(const BigRational& money) {
  _widgets.moneyText.SetText(CurrencyDisplayer::DisplayCurrency(money));
}

void TopPanel::ShowGold(const BigRational& gold) {
  _widgets.goldText.SetText(CurrencyDisplayer::DisplayCurrency(gold));
}

void TopPanel::ShowInvestors(const BigRational& investors) {
  _widgets.investorsText.SetText(CurrencyDisplayer::DisplayCurrency(investors));
}

}  // namespace tycoon
