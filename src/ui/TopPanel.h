#pragma once

#include <optional>

#include "engine/Subscriptions.h"
#include "numerics/BigRational.h"
#include "toolkit/Text.h"
#include "toolkit/Widget.h"
#include "toolkit/WidgetTree.h"

namespace tycoon {

class Deposit;
class IncomeRate;
class NotationChoice;

// The three balances at the top of the screen. It never asks the wallet to republish: it shows
// what the wallet publishes at its start and on every change, so it is visible from the start.
class TopPanel {
 public:
  struct Widgets {
    Widget& object;
    Text& moneyText;
    Text& goldText;
    Text& investorsText;
    Text* incomeRateText = nullptr;  // the game's income per second, under the balances
  };
  struct Instruments {
    IncomeRate* incomeRate = nullptr;
    NotationChoice* notation = nullptr;  // a change writes the balances again
  };

  // Ids: top-panel, top-panel/money-text, top-panel/gold-text, top-panel/investors-text,
  // top-panel/income-rate-text.
  static Widgets Build(WidgetTree& tree, Widget& parent);

  TopPanel(Widgets widgets, Deposit& deposit);
  TopPanel(Widgets widgets, Deposit& deposit, Instruments instruments);
  TopPanel(const TopPanel&) = delete;
  TopPanel& operator=(const TopPanel&) = delete;

 private:
  void OnVisibilityChanged(bool visible);
  void ShowMoney(const BigRational& money);
  void ShowGold(const BigRational& gold);
  void ShowInvestors(const BigRational& investors);
  void ShowIncomeRate(const BigRational& perSecond);
  // Writes the amount; one that grew and reads differently makes the text jump once.
  static void Show(Text& text, std::optional<BigRational>& shown, const BigRational& amount);

  Widgets _widgets;
  std::optional<BigRational> _money;
  std::optional<BigRational> _gold;
  std::optional<BigRational> _investors;
  Deposit& _deposit;
  Instruments _instruments;
  Subscriptions _lifetime;
  Subscriptions _whileVisible;
};

}  // namespace tycoon
