/*
 * Presents one staff offer and lets the player accept or dismiss it. Everything is driven by
 * events held in _whileVisible, which lives as long as the view is visible. An open event reaches
 * ShowDialog, which keeps a copy of the offer and derives two prices from it. _price feeds
 * ShowAffordable on each balance change, and _moneyPrice feeds ShowTime on each income count. Ad
 * news goes to ShowLoadAddStatus, which reads the kept offer to decide whether the buy button has
 * to wait.
 */
#include "ui/StaffHireDialog.h"

#include <string>
#include <utility>

#include "economy/Deposit.h"
#include "economy/IncomeRate.h"
#include "economy/InsiderAsset.h"
#include "economy/ManagerAsset.h"
#include "economy/OptimizerAsset.h"
#include "economy/SavedAmount.h"
#include "numerics/CurrencyDisplayer.h"
#include "rewards/Appoint.h"
#include "services/AudioPlayer.h"
#include "ui/DurationText.h"
#include "ui/model/TutorialStateMachine.h"

namespace tycoon {
namespace {

// Both flags move together here, so the button cannot be left enabled but not interactable.
void SwitchButton(Button& button, bool on) {
  button.SetEnabled(on);
  button.SetInteractable(on);
}

}  // namespace

StaffDialogWidgets StaffDialogWidgets::Build(WidgetTree& tree, Widget& parent,
                                             std::string_view panelName, bool withMultiplier) {
  Object& view = tree.CreatePanel(parent, panelName);
  Object& dialog = tree.Create<Object>(view, "dialog");
  dialog.SetActive(false);
  dialog.SetBlocksPressesBeneath(true);
  Image& staffImage = tree.Create<Image>(dialog, "staff-image");
  Text& nameText = tree.Create<Text>(dialog, "name-text");
  // Stays null without a multiplier; ShowDialog tests it before writing.
  Text* multiplierText = nullptr;
  if (withMultiplier) {
    multiplierText = &tree.Create<Text>(dialog, "multiplier-text");
  }
  Group& buyGroup = tree.Create<Group>(dialog, "buy-group");
  Button& buyButton = tree.Create<Button>(buyGroup, "buy-button");
  Text& priceText = tree.Create<Text>(buyButton, "price-text");
  Image& currencyIcon = tree.Create<Image>(buyButton, "currency-icon");
  Image& adIcon = tree.Create<Image>(buyButton, "ad-icon");
  adIcon.SetActive(false);
  Button& okButton = tree.Create<Button>(dialog, "ok-button");
  okButton.SetActive(false);
  Button& closeButton = tree.Create<Button>(dialog, "close-button");
  Object& loading = tree.Create<Object>(dialog, "loading-ad-status");
  loading.SetActive(false);
  Object& arrow = tree.Create<Object>(dialog, "tutorial-arrow");
  arrow.SetActive(false);
  Text& afford = tree.Create<Text>(dialog, "afford-text");
  // Filled by position in the order the struct declares its members, which is not the order of
  // creation above. Neighbours of one type, such as currencyIcon and adIcon, would swap without a
  // compile error.
  return StaffDialogWidgets{view,         dialog,   staffImage, nameText, closeButton,
                            buyButton,    okButton, priceText,  loading,  multiplierText,
                            currencyIcon, adIcon,   arrow,      afford};
}

template <typename Offer>
StaffHireDialog<Offer>::StaffHireDialog(const Widgets& widgets, Pictures pictures,
                                        const Models& models, Member member)
    : _w(widgets), _pictures(std::move(pictures)), _models(models), _member(member) {
  _visibility.Add(_w.view.VisibilityChanged, [this](bool visible) { OnVisibilityChanged(visible); });
  // Made after the tree announced visibility: nobody will tell it, so it looks itself.
  if (_w.view.Tree().VisibilityAnnounced() && _w.view.ActiveInHierarchy()) {
    OnVisibilityChanged(true);
  }
}

template <typename Offer>
void StaffHireDialog<Offer>::OnVisibilityChanged(bool visible) {
  // A repeated announcement is dropped. Otherwise a second "true" would add each handler again,
  // and one buy press would call hire twice.
  if (visible == _visible) return;
  _visible = visible;
  if (visible) {
    OnBecameVisible();
  } else {
    _whileVisible.Clear();
  }
}

template <typename Offer>
void StaffHireDialog<Offer>::OnBecameVisible() {
  // Off until the first word from the ad coordinator, whatever the offer.
  SwitchButton(_w.buyButton, false);
  // Null when the parent is no group; SetBuyButtonEnabled then skips the fading.
  _buyButtonCanvasGroup = dynamic_cast<Group*>(_w.buyButton.Parent());

  DialogController& dialogs = _models.dialogController;
  Subscriptions& s = _whileVisible;
  // The member pointers in _member pick this dialog's own events from the shared controller, so
  // one body serves all three offers.
  s.Add(dialogs.*_member.openEvent,
        [this](const Offer& record, bool isHired) { ShowDialog(record, isHired); });
  s.Add(dialogs.*_member.closeEvent, [this] { OnCloseDialogClick(); });
  s.Add(_models.appoint.IsAdLoadedEvent, [this](bool loaded) { ShowLoadAddStatus(loaded); });
  if (_models.deposit) {
    s.Add(_models.deposit->MoneyEvent, [this](const BigRational&) { ShowAffordable(); });
    s.Add(_models.deposit->GoldEvent, [this](const BigRational&) { ShowAffordable(); });
  }
  s.Add(_models.tutorialStateMachine.TutorialLevelChanged,
        [this](std::int32_t level) { OnTutorialLevelChanged(level); });
  // Has to follow the subscription above: a level raised by this call would otherwise miss the
  // arrow.
  _models.tutorialStateMachine.RefreshEvents();

  s.Add(_w.closeDialogButton.Pressed, [this] { OnCloseDialogClick(); });
  s.Add(_w.okButton.Pressed, [this] { OnCloseDialogClick(); });
  s.Add(_w.buyButton.Pressed, [this] { BuyButtonClick(); });
  // ShowTime needs the rate, the balance and the formatter together, so with one of them absent
  // the count is not listened to.
  if (_models.incomeRate && _models.deposit && _models.durations) {
    s.Add(_models.incomeRate->Counted, [this](const BigRational& perSecond) { ShowTime(perSecond); });
  }
}

// Yields an empty text when no money price is set or the dialog is closed, so the same call both
// writes and erases the line. The text is compared first because this runs on each income count,
// and an unchanged line need not be set again.
template <typename Offer>
void StaffHireDialog<Offer>::ShowTime(const BigRational& perSecond) {
  if (!_models.deposit || !_models.durations) return;
  const std::string text = _moneyPrice && _w.dialog.Active()
                               ? _models.durations->Until(*_moneyPrice, _models.deposit->Money(), perSecond)
                               : std::string();
  if (_w.affordText.Content() != text) _w.affordText.SetText(text);
}

template <typename Offer>
void StaffHireDialog<Offer>::ShowDialog(const Offer& record, bool isHired) {
  _currentData = record;
  _isHired = isHired;
  _w.staffImage.SetPicture(record._sprite);
  // The name as the author wrote it: staff names are not translated.
  _w.staffNameText.SetText(record._name);
  // Decided at compile time: for an offer type without _multiplier this block is discarded, so the
  // shared template still compiles.
  if constexpr (requires { record._multiplier; }) {
    if (_w.multiplierText) _w.multiplierText->SetText("X" + std::to_string(record._multiplier));
  }
  // Activated before the calls below, since ShowTime and ShowAffordable both test Active(). Called
  // earlier, the first would write an empty line and the second would return without judging the
  // price.
  _w.dialog.SetActive(true);
  _w.buyButton.SetActive(!isHired);
  _w.okButton.SetActive(isHired);
  // Cleared first so that a gold, video or hired offer does not inherit the money price of the
  // offer shown before it.
  _moneyPrice.reset();
  if (!isHired && record._currency == BoostCurrency::Dollars) {
    _moneyPrice = SavedAmount::ParseAuthored(record._amount, "a staff offer");
  }
  // Written at once instead of waiting for the next income count.
  if (_models.incomeRate) ShowTime(_models.incomeRate->PerSecond());
  _price.reset();
  // A hired member needs no price widgets, as the buy button holding them is hidden. _price is
  // already empty here.
  if (isHired) {
    ShowAffordable();
    return;
  }

  switch (record._currency) {
    // Leaves _price empty, which ShowAffordable takes as nothing to pay.
    case BoostCurrency::Advertising:
      _w.buyButtonText.SetText("");
      _w.buyButtonText.SetActive(false);
      _w.iconCurrency.SetActive(false);
      _w.iconAd.SetActive(true);
      break;
    case BoostCurrency::Gold:
    case BoostCurrency::Dollars: {
      const BigRational amount = SavedAmount::ParseAuthored(record._amount, "a staff offer");
      _w.buyButtonText.SetText(CurrencyDisplayer::DisplayCurrency(amount));
      _price = amount;
      // Has meaning only while _price is set; the other paths leave the old value standing.
      _priceInGold = record._currency == BoostCurrency::Gold;
      _w.iconCurrency.SetPicture(record._currency == BoostCurrency::Gold ? _pictures.crystal
                                                                         : _pictures.money);
      _w.buyButtonText.SetActive(true);
      _w.iconCurrency.SetActive(true);
      _w.iconAd.SetActive(false);
      break;
    }
    default:
      // An offer of no known currency cannot be hired; the dialog shows it as it stands.
      break;
  }
  ShowAffordable();
}

template <typename Offer>
void StaffHireDialog<Offer>::ShowAffordable() {
  // Money moves all the time: judged only while the dialog shows, and again when it opens.
  if (!_w.dialog.Active()) return;
  // Also undoes a "false" left on the button by an earlier offer that was out of reach.
  if (!_price) {
    _w.buyButton.SetAffordable(true);
    return;
  }
  if (!_models.deposit) return;
  const Deposit& deposit = *_models.deposit;
  // An exact balance is enough: a price of 100 is affordable with 100 and not with 99.
  _w.buyButton.SetAffordable(*_price <= (_priceInGold ? deposit.Gold() : deposit.Money()));
}

// Shared by the close button, the OK button and the controller's close event, so the click sounds
// in each case. With _moneyPrice reset, ShowTime erases the line, and the zero rate passed to it
// is never used in a calculation.
template <typename Offer>
void StaffHireDialog<Offer>::OnCloseDialogClick() {
  _models.audioPlayer.PlayClickSound();
  _w.dialog.SetActive(false);
  _moneyPrice.reset();
  ShowTime(BigRational::Zero());
}

// Leaves the dialog open; it closes when the close event arrives. The outer parentheses are needed
// because a call binds tighter than the .* operator.
template <typename Offer>
void StaffHireDialog<Offer>::BuyButtonClick() {
  (_models.dialogController.*_member.hire)();
}

// Only a video offer not yet hired depends on the ad. With loaded false, such an offer gets a
// disabled button at alpha 0.55 and the loading status, while a gold offer keeps its button
// enabled. Before any offer has been shown, the second branch applies as well.
template <typename Offer>
void StaffHireDialog<Offer>::ShowLoadAddStatus(bool loaded) {
  if (_currentData && _currentData->_currency == BoostCurrency::Advertising && !_isHired) {
    SetBuyButtonEnabled(loaded);
    _w.loadingAdStatus.SetActive(!loaded);
  } else {
    SetBuyButtonEnabled(true);
    _w.loadingAdStatus.SetActive(false);
  }
}

template <typename Offer>
void StaffHireDialog<Offer>::SetBuyButtonEnabled(bool enabled) {
  SwitchButton(_w.buyButton, enabled);
  if (_buyButtonCanvasGroup) _buyButtonCanvasGroup->SetAlpha(enabled ? 1.0f : 0.55f);
}

template <typename Offer>
void StaffHireDialog<Offer>::OnTutorialLevelChanged(std::int32_t level) {
  _w.tutorialArrow.SetActive(level == _member.arrowLevel);
}

// The template's bodies live in this source file, so other files can link only to the types
// instantiated here. A further offer type needs its own line.
template class StaffHireDialog<ManagerAsset>;
template class StaffHireDialog<OptimizerAsset>;
template class StaffHireDialog<InsiderAsset>;

}  // namespace tycoon
