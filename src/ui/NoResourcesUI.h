#pragma once

#include "economy/Deposit.h"
#include "engine/Subscriptions.h"
#include "numerics/BigRational.h"
#include "toolkit/Button.h"
#include "toolkit/Image.h"
#include "toolkit/Text.h"
#include "toolkit/Widget.h"

namespace tycoon {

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
  };

  NoResourcesUI(Widgets widgets, Deposit& deposit);
  NoResourcesUI(const NoResourcesUI&) = delete;
  NoResourcesUI& operator=(const NoResourcesUI&) = delete;

 private:
  void OnVisibilityChanged(bool visible);
  void ShowNotEnoughResourcesDialog(const BigRational& amount, Deposit::Currency currency);
  void CloseNotEnoughResourcesDialog();

  Widgets _widgets;
  Deposit& _deposit;
  Subscriptions _lifetime;
  Subscriptions _whileVisible;
};

}  // namespace tycoon
