#include "ui/LockUI.h"

#include <utility>

#include "economy/Lock.h"
#include "numerics/CurrencyDisplayer.h"

namespace tycoon {

LockUI::LockUI(Widgets widgets, Pictures pictures, Lock& lock)
    : _widgets(widgets), _pictures(std::move(pictures)), _lock(lock) {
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
  _lock.RefreshEvents();
}

void LockUI::ShowRequiredScreen(bool unlocked) {
  _widgets.lockScreen.SetActive(!unlocked);
  _widgets.desiredScreen.SetActive(unlocked);
}

void LockUI::ShowUnlockCost(const BigRational& price) {
  _widgets.costText.SetText(CurrencyDisplayer::DisplayCurrency(price));
}

void LockUI::ShowOpenButtonImageColor(bool affordable) {
  _widgets.unlockImage.SetPicture(affordable ? _pictures.availableButtonImage
                                             : _pictures.unavailableButtonImage);
}

void LockUI::Unlock() { _lock.Unlock(); }

}  // namespace tycoon
