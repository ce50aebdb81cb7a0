/*
 * Opens a dialog when the wallet refuses a purchase, showing the refused price and, for a money
 * price, a text on the time until it can be paid. The constructor subscribes only to the root's
 * visibility; the wallet, OK button and income subscriptions exist only while the root is visible.
 * The methods share _moneyPrice: a refusal sets or clears it, each income count reads it to renew
 * the time text, and closing clears it.
 */
#include "ui/NoResourcesUI.h"

#include <cstdint>
#include <string>

#include "economy/IncomeRate.h"
#include "engine/Log.h"
#include "numerics/CurrencyDisplayer.h"
#include "ui/DurationText.h"

namespace tycoon {

NoResourcesUI::Widgets NoResourcesUI::Build(WidgetTree& tree, Widget& parent,
                                            const std::string& goldIcon) {
  Object& panel = tree.CreatePanel(parent, "no-resources-dialog");
  Object& dialog = tree.Create<Object>(panel, "dialog");
  dialog.SetActive(false);
  dialog.SetBlocksPressesBeneath(true);
  Text& money = tree.Create<Text>(dialog, "value-money-text");
  Text& gold = tree.Create<Text>(dialog, "value-crystal-text");
  Image& icon = tree.Create<Image>(dialog, "crystal-icon");
  icon.SetPicture(goldIcon);
  Button& ok = tree.Create<Button>(dialog, "ok-button");
  Text& afford = tree.Create<Text>(dialog, "afford-text");
  NoResourcesUI::Widgets widgets{panel, dialog, ok, money, gold, icon};
  // The afford text is an optional pointer, so it is set apart from the references; while it is
  // null, no time is shown.
  widgets.affordText = &afford;
  return widgets;
}

namespace {

std::string MemberName(Deposit::Currency currency) {
  switch (currency) {
    case Deposit::Currency::Money:
      return "Money";
    case Deposit::Currency::Gold:
      return "Gold";
  }
  // A value outside the two named cases is logged as its number, so 7 reads "7".
  return std::to_string(static_cast<std::int32_t>(currency));
}

}  // namespace

NoResourcesUI::NoResourcesUI(Widgets widgets, Deposit& deposit)
    : NoResourcesUI(widgets, deposit, Instruments{}) {}

NoResourcesUI::NoResourcesUI(Widgets widgets, Deposit& deposit, Instruments instruments)
    : _widgets(widgets), _deposit(deposit), _instruments(instruments) {
  _lifetime.Add(_widgets.object.VisibilityChanged,
                [this](bool visible) { OnVisibilityChanged(visible); });
}

void NoResourcesUI::OnVisibilityChanged(bool visible) {
  // Clearing first drops everything on hiding and keeps a repeated visible event from subscribing
  // twice.
  _whileVisible.Clear();
  if (!visible) return;
  _whileVisible.Add(_deposit.NotEnoughResourcesEvent,
                    [this](const BigRational& amount, Deposit::Currency currency) {
                      ShowNotEnoughResourcesDialog(amount, currency);
                    });
  _whileVisible.Add(_widgets.okButton.Pressed, [this] { CloseNotEnoughResourcesDialog(); });
  if (_instruments.incomeRate && _instruments.durations && _widgets.affordText) {
    _whileVisible.Add(_instruments.incomeRate->Counted,
                      [this](const BigRational& perSecond) { ShowTime(perSecond); });
  }
}

void NoResourcesUI::ShowTime(const BigRational& perSecond) {
  if (!_widgets.affordText || !_instruments.durations) return;
  const std::string text =
      _moneyPrice ? _instruments.durations->Until(*_moneyPrice, _deposit.Money(), perSecond)
                  : std::string();
  // Income counts can repeat the same text, so it is written only when it differs.
  if (_widgets.affordText->Content() != text) _widgets.affordText->SetText(text);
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
  if (gold) {
    // A money price left from an earlier refusal would otherwise keep its time text beneath a gold
    // price.
    _moneyPrice.reset();
  } else {
    _moneyPrice = amount;
  }
  // Must follow the _moneyPrice update: the time then fits this price at once, without waiting for
  // the next count.
  if (_instruments.incomeRate) ShowTime(_instruments.incomeRate->PerSecond());
}

void NoResourcesUI::CloseNotEnoughResourcesDialog() {
  _widgets.notEnoughResourcesDialog.SetActive(false);
  _moneyPrice.reset();
  // The price is already reset, so the zero rate is not used and the text becomes empty.
  ShowTime(BigRational::Zero());
}

}  // namespace tycoon
