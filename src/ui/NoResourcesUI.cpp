#include "ui/NoResourcesUI.h"

#include <cstdint>
#include <string>

#include "engine/Log.h"
#include "numerics/CurrencyDisplayer.h"

namespace tycoon {
namespace {

std::string MemberName(Deposit::Currency currency) {
  switch (currency) {
    case Deposit::Currency::Money:
      return "Money";
    case Deposit::Currency::Gold:
      return "Gold";
  }
  return std::to_string(static_cast<std::int32_t>(currency));
}

}  // namespace

NoResourcesUI::NoResourcesUI(Widgets widgets, Deposit& deposit)
    : _widgets(widgets), _deposit(deposit) {
  _lifetime.Add(_widgets.object.VisibilityChanged,
                [this](bool visible) { OnVisibilityChanged(visible); });
}

void NoResourcesUI::OnVisibilityChanged(bool visible) {
  _whileVisible.Clear();
  if (!visible) return;
  _whileVisible.Add(_deposit.NotEnoughResourcesEvent,
                    [this](const BigRational& amount, Deposit::Currency currency) {
                      ShowNotEnoughResourcesDialog(amount, currency);
                    });
  _whileVisible.Add(_widgets.okButton.Pressed, [this] { CloseNotEnoughResourcesDialog(); });
}

void NoResourcesUI::ShowNotEnoughResourcesDialog(const BigRational& amount,
                                                 Deposit::Currency currency) {
  Log::Info("amount = " + amount.ToString() + ", currency = " + MemberName(currency));
  _widgets.notEnoughResourcesDialog.SetActive(true);
  const bool gold = currency == Deposit::Currency::Gold;
  (gold ? _widgets.valueCrystalText : _widgets.valueMoneyText)
      .SetText(CurrencyDisplayer::DisplayCurrency(amount));
  _widgets.valueMoneyText.SetActive(!gold);
  _widgets.valueCrystalText.SetActive(gold);
  _widgets.crystalIcon.SetActive(gold);
}

void NoResourcesUI::CloseNotEnoughResourcesDialog() {
  _widgets.notEnoughResourcesDialog.SetActive(false);
}

}  // namespace tycoon
