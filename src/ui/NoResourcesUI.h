#pragma once

#include <optional>
#include <string>

#include "economy/Deposit.h"
#include "engine/Subscriptions.h"
#include "numerics/BigRational.h"
#include "toolkit/Button.h"
#include "toolkit/Image.h"
#include "toolkit/Text.h"
#include "toolkit/Widget.h"
#include "toolkit/WidgetTree.h"

namespace tycoon {

class DurationText;
class IncomeRate;

// The shortage dialog: opens on every purchase the wallet refuses, with the price asked in the
// money text, or in the gold text beside the gold icon. Closed only by its OK button.
class NoResourcesUI {
 public:
  struct Widgets {
    Widget& object;  // stays active; the dialog is its child
    Widget& notEnoughResourcesDialog;
    Button& okButton;
    Text& valueMoneyText;
    Text& valueCrystalText;
    Image& crystalIcon;
    Text* affordText = nullptr;  // when a money price is affordable at the income now
  };
  struct Instruments {
    IncomeRate* incomeRate = nullptr;
    const DurationText* durations = nullptr;
  };

  // Ids:
  //   no-resources-dialog                      always shown; the dialog is its child
  //   no-resources-dialog/dialog               hidden until a purchase is refused
  //   no-resources-dialog/value-money-text     the price, for money
  //   no-resources-dialog/value-crystal-text   the price, for gold
  //   no-resources-dialog/crystal-icon         the gold picture beside it
  //   no-resources-dialog/ok-button
  static Widgets Build(WidgetTree& tree, Widget& parent, const std::string& goldIcon);

  NoResourcesUI(Widgets widgets, Deposit& deposit);
  NoResourcesUI(Widgets widgets, Deposit& deposit, Instruments instruments);
  NoResourcesUI(const NoResourcesUI&) = delete;
  NoResourcesUI& operator=(const NoResourcesUI&) = delete;

 private:
  void OnVisibilityChanged(bool visible);
  void ShowNotEnoughResourcesDialog(const BigRational& amount, Deposit::Currency currency);
  void CloseNotEnoughResourcesDialog();
  void ShowTime(const BigRational& perSecond);

  Widgets _widgets;
  Deposit& _deposit;
  Instruments _instruments;
  // The money price shown, while the dialog shows one.
  std::optional<BigRational> _moneyPrice;
  Subscriptions _lifetime;
  Subscriptions _whileVisible;
};

}  // namespace tycoon
