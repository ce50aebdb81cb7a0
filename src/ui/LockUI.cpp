/*
 * Switches between a lock's cover and the content behind it. While the panel is visible, the
 * lock's events drive the cover, the price and the button's picture, and a press goes straight to
 * the lock, whose events bring the result back. With the optional instruments it also tells when
 * the price becomes affordable and rewrites the price after a notation change.
 */
#include "ui/LockUI.h"

#include <utility>

#include "economy/Deposit.h"
#include "economy/IncomeRate.h"
#include "economy/Lock.h"
#include "numerics/CurrencyDisplayer.h"
#include "services/NotationChoice.h"
#include "ui/DurationText.h"

namespace tycoon {

LockUI::Widgets LockUI::Build(WidgetTree& tree, Widget& parent, Widget& covered,
                              std::int32_t saveId) {
  Object& object = tree.CreatePanel(parent, "lock", std::to_string(saveId));
  Object& cover = tree.Create<Object>(object, "cover");
  Text& cost = tree.Create<Text>(cover, "cost-text");
  Button& unlock = tree.Create<Button>(cover, "unlock-button");
  Image& image = tree.Create<Image>(unlock, "unlock-image");
  Text& afford = tree.Create<Text>(cover, "afford-text");
  // The content is not a child of the cover's panel, so it has to be hidden separately.
  covered.SetActive(false);
  Widgets widgets{object, cover, covered, unlock, image, cost};
  widgets.affordText = &afford;
  return widgets;
}

// With empty instruments the lock works as usual, but no time is shown and notation changes are
// not followed.
LockUI::LockUI(Widgets widgets, Pictures pictures, Lock& lock)
    : LockUI(widgets, std::move(pictures), lock, Instruments{}) {}

LockUI::LockUI(Widgets widgets, Pictures pictures, Lock& lock, Instruments instruments)
    : _widgets(widgets), _pictures(std::move(pictures)), _lock(lock), _instruments(instruments) {
  _lifetime.Add(_widgets.object.VisibilityChanged,
                [this](bool visible) { OnVisibilityChanged(visible); });
}

void LockUI::OnVisibilityChanged(bool visible) {
  _whileVisible.Clear();
  if (!visible) return;
  _whileVisible.Add(_lock.IsUnlockedEvent, [this](bool unlocked) { ShowRequiredScreen(unlocked); });
  _whileVisible.Add(_lock.UnlockCostEvent, [this](const BigRational& p) { ShowUnlockCost(p); });
  _whileVisible.Add(_lock.IsButtonAvailable,
                    [this](bool affordable) { ShowOpenButtonImageColor(affordable); });
  _whileVisible.Add(_widgets.unlockButton.Pressed, [this] { Unlock(); });
  if (_instruments.notation) {
    _whileVisible.Add(_instruments.notation->Changed, [this](Notation) { _lock.RefreshEvents(); });
  }
  // ShowTime dereferences all four of these without checking, so it may be reached only when none
  // is null.
  const bool timed = _instruments.incomeRate && _instruments.deposit && _instruments.durations &&
                     _widgets.affordText;
  if (timed) {
    _whileVisible.Add(_instruments.incomeRate->Counted,
                      [this](const BigRational& perSecond) { ShowTime(perSecond); });
  }
  // Comes after the subscriptions, so that the handlers receive the lock's present state and fill
  // the widgets.
  _lock.RefreshEvents();
  // Writes the time at once from the rate already known, rather than leaving the old text until
  // the next count.
  if (timed) ShowTime(_instruments.incomeRate->PerSecond());
}

void LockUI::ShowTime(const BigRational& perSecond) {
  const std::string text =
      _instruments.durations->Until(_lock.UnlockCost(), _instruments.deposit->Money(), perSecond);
  // The text is empty once the money covers the price or when no income comes in; an unchanged
  // text is not written again.
  if (_widgets.affordText->Content() != text) _widgets.affordText->SetText(text);
}

void LockUI::ShowRequiredScreen(bool unlocked) {
  // The two are always set to opposite states, so a relock restores the cover as well.
  _widgets.lockScreen.SetActive(!unlocked);
  _widgets.desiredScreen.SetActive(unlocked);
}

void LockUI::ShowUnlockCost(const BigRational& price) {
  _widgets.costText.SetText(CurrencyDisplayer::DisplayCurrency(price));
}

void LockUI::ShowOpenButtonImageColor(bool affordable) {
  _widgets.unlockImage.SetPicture(affordable ? _pictures.availableButtonImage
                                             : _pictures.unavailableButtonImage);
  _widgets.unlockButton.SetAffordable(affordable);
}

// No widget is touched here: the cover changes only when IsUnlockedEvent reports it, so a refused
// unlock leaves it in place.
void LockUI::Unlock() { _lock.Unlock(); }

}  // namespace tycoon
