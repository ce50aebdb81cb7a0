#pragma once

#include "engine/Subscriptions.h"
#include "numerics/BigRational.h"
#include "platform/Text.h"
#include "platform/Widget.h"

namespace tycoon {

class Deposit;

// The three balances at the top of the screen. It never asks the wallet to republish: it shows
// what the wallet publishes at its start and on every change, so it is visible from the start.
class TopPanel {
 public:
  struct Widgets {
    Widget& object;
    Text& moneyText;
    Text& goldText;
    Text& investorsText;
  };

  TopPanel(Widgets widgets, Deposit& deposit);
  TopPanel(const TopPanel&) = delete;
  TopPanel& operator=(const TopPanel&) = delete;

 private:
  void OnVisibilityChanged(bool visible);
  void ShowMoney(const BigRational& money);
  void ShowGold(const BigRational& gold);
  void ShowInvestors(const BigRational& investors);

  Widgets _widgets;
  Deposit& _deposit;
  Subscriptions _lifetime;
  Subscriptions _whileVisible;
};

}  // namespace tycoon
