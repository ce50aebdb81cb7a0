#pragma once

#include <cstdint>
#include <string>

#include "engine/Subscriptions.h"
#include "numerics/BigRational.h"
#include "toolkit/Button.h"
#include "toolkit/Image.h"
#include "toolkit/Text.h"
#include "toolkit/Widget.h"
#include "toolkit/WidgetTree.h"

namespace tycoon {

class Deposit;
class DurationText;
class IncomeRate;
class Lock;
class NotationChoice;

// The cover over what a lock keeps closed: while locked it shows the price and an unlock button
// (its picture telling whether the price is affordable) and hides the content; once unlocked
// the other way round. The button stays pressable either way: a refused unlock is told by the
// wallet's shortage dialog.
class LockUI {
 public:
  struct Widgets {
    Widget& object;         // stays active, so that a relock shows the cover again at once
    Widget& lockScreen;     // the cover
    Widget& desiredScreen;  // the content behind it
    Button& unlockButton;
    Image& unlockImage;
    Text& costText;
    Text* affordText = nullptr;  // when the price is affordable at the income now
  };
  struct Instruments {
    IncomeRate* incomeRate = nullptr;
    const Deposit* deposit = nullptr;
    const DurationText* durations = nullptr;
    NotationChoice* notation = nullptr;  // a change writes the price again
  };
  struct Pictures {
    std::string availableButtonImage;
    std::string unavailableButtonImage;
  };

  // A lock's cover beside what it keeps closed, as panel "lock-<save id>"; both start in the
  // locked state until the lock says (the covered part hidden).
  //
  //   lock-4                       the cover's panel, beside what it covers
  //     cover                      shown while locked
  //       cost-text                the price
  //       unlock-button            pays the price
  //         unlock-image           its picture says whether the price is affordable
  //       afford-text              when the price is affordable at the income now
  static Widgets Build(WidgetTree& tree, Widget& parent, Widget& covered, std::int32_t saveId);

  LockUI(Widgets widgets, Pictures pictures, Lock& lock);
  LockUI(Widgets widgets, Pictures pictures, Lock& lock, Instruments instruments);
  LockUI(const LockUI&) = delete;
  LockUI& operator=(const LockUI&) = delete;

 private:
  void OnVisibilityChanged(bool visible);
  void ShowRequiredScreen(bool unlocked);
  void ShowUnlockCost(const BigRational& price);
  void ShowOpenButtonImageColor(bool affordable);
  void Unlock();
  void ShowTime(const BigRational& perSecond);

  Widgets _widgets;
  Pictures _pictures;
  Lock& _lock;
  Instruments _instruments;
  Subscriptions _lifetime;
  Subscriptions _whileVisible;
};

}  // namespace tycoon
