#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "engine/Subscriptions.h"
#include "numerics/BigRational.h"
#include "toolkit/Button.h"
#include "toolkit/Text.h"
#include "toolkit/Widget.h"
#include "toolkit/WidgetTree.h"

namespace tycoon {

class AudioPlayer;
class Deposit;
class TutorialStateMachine;
namespace Analytics {
class GameAnalytics;
}

// The Investors screen: income per second now and after buying the investors on offer, and a
// purchase dialog that buys them with all of the money (which resets every mine and lock) or
// for 15 gold. While none are on offer both purchase buttons are off and a press does nothing:
// such a purchase would spend everything for nothing; a note says instead how much money brings
// the first investor.
class InvestorsScreenUi {
 public:
  // The screen name reported to analytics each time the screen is shown.
  static constexpr std::string_view InvestorsScreen = "InvestorsScreen";

  struct Widgets {
    Widget& object;  // the screen
    Text& beforeValueText;
    Text& afterValueText;
    Text& moneyText;
    Text& investorsText;
    Button& showDialogButton;
    Widget& dialog;
    Button& closeDialogButton;
    Button& freeButton;
    Button& buyGoldButton;
    std::array<Widget*, 3> arrowsStep8;
    // Shown while none are on offer, with the money that brings one.
    Widget* neededNote = nullptr;
    Text* neededMoneyText = nullptr;
  };
  struct Models {
    Deposit& deposit;
    AudioPlayer& audioPlayer;
    TutorialStateMachine& tutorialStateMachine;
    Analytics::GameAnalytics& analytics;
  };

  // Ids:
  //   investors-screen                       the screen (hidden until chosen)
  //   investors-screen/before-value-text     income per second now, "12.50 K/s"
  //   investors-screen/after-value-text      income per second after the purchase
  //   investors-screen/money-text            the money the purchase would spend
  //   investors-screen/investors-text        the investors on offer
  //   investors-screen/show-dialog-button
  //   investors-screen/arrow-step8-1, -2, -3  tutorial hints, hidden
  //   investors-screen/dialog                the purchase dialog, hidden
  //   investors-screen/free-button           buy with all of the money (in the dialog)
  //   investors-screen/buy-gold-button       buy for 15 gold (in the dialog)
  //   investors-screen/close-dialog-button   (in the dialog)
  static Widgets Build(WidgetTree& tree, Widget& parent);

  InvestorsScreenUi(Widgets widgets, Models models);
  InvestorsScreenUi(const InvestorsScreenUi&) = delete;
  InvestorsScreenUi& operator=(const InvestorsScreenUi&) = delete;

 private:
  void OnVisibilityChanged(bool visible);
  void ShowBeforeIncome(const BigRational& income);
  void ShowAfterIncome(const BigRational& income);
  void ShowInvestorsPurchase(const BigRational& money, const BigRational& investors);
  void OnTutorialLevelChanged(std::int32_t level);
  void OnShowDialogButtonClick();
  void OnCloseDialogClick();
  void OnFreeButtonClick();
  void OnGoldButtonClick();
  void SetPurchaseButtons(const BigRational& investors);

  Widgets _widgets;
  Deposit& _deposit;
  AudioPlayer& _audioPlayer;
  TutorialStateMachine& _tutorialStateMachine;
  Analytics::GameAnalytics& _analytics;
  // The gold price of the gold purchase; fixed, not authored.
  const BigRational _goldInvestorsCost{15};
  Subscriptions _lifetime;
  Subscriptions _whileVisible;
};

}  // namespace tycoon
