/*
 * Builds the widgets of one mine's panel and keeps them in step with the mine. Data comes in
 * through the mine's events, each handled by a Show method that compares the new value with the
 * one last shown before it formats a text. The price of the next levels is planned once, kept in
 * the _offer fields and read by both the level button and the once-a-second times, so whatever
 * changes its inputs must clear _offerPlanned. Presses go the other way: they only call the mine,
 * and the results return as events.
 */
#include "ui/MineUi.h"

#include <algorithm>
#include <cstdio>
#include <utility>

#include "economy/BuyQuantityChoice.h"
#include "economy/Deposit.h"
#include "economy/IncomeRate.h"
#include "economy/Mine.h"
#include "economy/PurchaseTimes.h"
#include "numerics/CurrencyDisplayer.h"
#include "services/NotationChoice.h"
#include "toolkit/StringLocalizer.h"
#include "ui/DurationText.h"

namespace tycoon {

// The result holds only references and pointers into the tree, so these widgets must outlive any
// MineUi made from them.
MineUi::Widgets MineUi::Build(WidgetTree& tree, Widget& parent, std::int32_t saveId,
                              bool withTutorialArrows) {
  Object& panel = tree.CreatePanel(parent, "mine", std::to_string(saveId));
  Object& closed = tree.Create<Object>(panel, "closed-ui");
  Text& nameText = tree.Create<Text>(closed, "name-text");
  Text& costText = tree.Create<Text>(closed, "cost-text");
  Button& openButton = tree.Create<Button>(closed, "open-button");
  Image& openButtonImage = tree.Create<Image>(openButton, "open-button-image");
  Text& openAffordText = tree.Create<Text>(closed, "open-afford-text");

  Object& opened = tree.Create<Object>(panel, "opened-ui");
  Text& mineNameText = tree.Create<Text>(opened, "mine-name-text");
  Text& levelText = tree.Create<Text>(opened, "level-text");
  Button& levelButton = tree.Create<Button>(opened, "level-button");
  Image& levelButtonImage = tree.Create<Image>(levelButton, "level-button-image");
  Text& levelCountText = tree.Create<Text>(levelButton, "level-count-text");
  // Hidden until ShowLevelOffer finds a choice other than one level a press.
  levelCountText.SetActive(false);
  Text& levelAffordText = tree.Create<Text>(opened, "level-afford-text");
  Text& levelPaybackText = tree.Create<Text>(opened, "level-payback-text");
  Text& incomeRateText = tree.Create<Text>(opened, "income-rate-text");
  Text& upgradeText = tree.Create<Text>(opened, "upgrade-text");
  Text& incomeText = tree.Create<Text>(opened, "income-text");
  Button& clickButton = tree.Create<Button>(opened, "click-button");
  Image& clickButtonImage = tree.Create<Image>(clickButton, "click-button-image");
  Text& timeText = tree.Create<Text>(opened, "time-text");
  Object& progressManual = tree.Create<Object>(opened, "progress-manual");
  Object& progressAutomate = tree.Create<Object>(opened, "progress-automate");
  Button& managerButton = tree.Create<Button>(opened, "manager-button");
  // Not handed out in Widgets: the constructor finds it again as the button's first image child,
  // so no other image may be created in the button before it. The same goes for the insider and
  // optimizer images below.
  tree.Create<Image>(managerButton, "manager-image");
  Button& insiderButton = tree.Create<Button>(opened, "insider-button");
  tree.Create<Image>(insiderButton, "insider-image");
  Button& optimizerButton = tree.Create<Button>(opened, "optimizer-button");
  tree.Create<Image>(optimizerButton, "optimizer-image");

  // Stays all null without the tutorial, which OnTutorialLevelChanged takes as the sign to do
  // nothing.
  std::array<Widget*, 6> arrows{};
  if (withTutorialArrows) {
    // The first hint points at the open button, the others into the open layout.
    for (std::size_t step = 1; step <= arrows.size(); ++step) {
      Widget& layout = step == 1 ? static_cast<Widget&>(closed) : opened;
      Object& arrow = tree.Create<Object>(layout, "arrow-step-" + std::to_string(step));
      arrow.SetActive(false);
      arrows[step - 1] = &arrow;
    }
  }

  // Filled by position, so the order must follow the fields of Widgets. Neighbours often share a
  // type, and two swapped texts or buttons would still compile. The insider button lands in
  // upgrade1Button, the optimizer button in upgrade2Button.
  MineUi::Widgets widgets{panel,
                          closed,
                          opened,
                          costText,
                          openButton,
                          openButtonImage,
                          nameText,
                          mineNameText,
                          levelText,
                          levelButton,
                          levelButtonImage,
                          insiderButton,
                          optimizerButton,
                          managerButton,
                          clickButton,
                          clickButtonImage,
                          incomeText,
                          upgradeText,
                          timeText,
                          progressManual,
                          progressAutomate,
                          arrows};
  // The optional figures default to null in Widgets and are set by name, after the positional
  // part.
  widgets.levelCountText = &levelCountText;
  widgets.levelAffordText = &levelAffordText;
  widgets.levelPaybackText = &levelPaybackText;
  widgets.openAffordText = &openAffordText;
  widgets.incomeRateText = &incomeRateText;
  return widgets;
}

namespace {

// At least two digits, as "D2" writes them: 5 is 05, -5 is -05.
void AppendTwoDigits(std::string& out, std::int32_t value) {
  // Widened first, because negating the smallest 32-bit value would overflow in 32 bits.
  long long v = value;
  if (v < 0) {
    out += '-';
    v = -v;
  }
  if (v < 10) out += '0';
  out += std::to_string(v);
}

// The result is only passed to SetPicture, which skips a null image.
Image* FirstImage(Button& button) {
  return static_cast<Image*>(button.FirstChild(WidgetKind::Image));
}

// The same parts, so surely the same value. Cheaper than a comparison of values, which reduces
// fractions; a value written another way only counts as changed and is shown again.
bool SameParts(const BigRational& a, const BigRational& b) {
  return a.WholePart() == b.WholePart() &&
         a.FractionalPart().Numerator() == b.FractionalPart().Numerator() &&
         a.FractionalPart().Denominator() == b.FractionalPart().Denominator();
}

void SetPicture(Image* image, const std::string& picture) {
  if (image) image->SetPicture(picture);
}

// Takes null for the figures a panel may lack, and leaves a field alone that already reads the
// same, so it can be called every second.
void SetText(Text* field, const std::string& text) {
  if (field && field->Content() != text) field->SetText(text);
}

}  // namespace

MineUi::MineUi(const Widgets& widgets, Pictures pictures, Mine& mine, StringLocalizer& localizer,
               FrameLoop& frameLoop)
    : MineUi(widgets, std::move(pictures), mine, localizer, frameLoop, Instruments{}) {}

// The callbacks registered here and later capture this, which is why the class cannot be copied.
// The visibility subscription has its own holder, apart from _whileVisible, so that hiding the
// panel does not drop it.
MineUi::MineUi(const Widgets& widgets, Pictures pictures, Mine& mine, StringLocalizer& localizer,
               FrameLoop& frameLoop, Instruments instruments)
    : _w(widgets),
      _pictures(std::move(pictures)),
      _instruments(instruments),
      _mine(mine),
      _localizer(localizer),
      _frameLoop(frameLoop),
      _managerImage(FirstImage(widgets.managerButton)),
      _insiderImage(FirstImage(widgets.upgrade1Button)),
      _optimizerImage(FirstImage(widgets.upgrade2Button)),
      _routines(frameLoop.Routines()) {
  _visibility.Add(_w.panel.VisibilityChanged, [this](bool visible) { OnVisibilityChanged(visible); });
  // Made after the tree announced visibility: nobody will tell it, so it looks itself.
  if (_w.panel.Tree().VisibilityAnnounced() && _w.panel.ActiveInHierarchy()) {
    OnVisibilityChanged(true);
  }
}

std::string MineUi::GetLevelString(std::int32_t level) {
  // Wider than the level, so that no level of a damaged save overflows.
  const long long l = level;
  // The start of the level's block of fifty, counted so that a multiple of 50 still belongs to the
  // block it ends. Level 51 gives 50 and reads 51/100; level 100 also gives 50, but as it equals a
  // + 50 the milestone moves on to 150.
  const long long a = ((l - 1) / 50) * 50;
  const long long milestone = a + 50 == l ? a + 100 : a + 50;
  return std::to_string(l) + "/" + std::to_string(milestone);
}

std::string MineUi::FormatSeconds(std::int32_t total) {
  std::string text;
  text.reserve(8);
  // The hours are not padded. 3725 seconds give "1:", then 125 / 60 = 2 minutes and 5 seconds, so
  // 1:02:05; 59 seconds skip this part and read 00:59.
  if (total >= 3600) {
    text += std::to_string(total / 3600);
    text += ':';
  }
  AppendTwoDigits(text, (total % 3600) / 60);
  text += ':';
  AppendTwoDigits(text, total % 60);
  return text;
}

void MineUi::OnVisibilityChanged(bool visible) {
  // A repeated announcement is ignored, since handling it twice would subscribe every handler a
  // second time.
  if (visible == _visible) return;
  _visible = visible;
  if (visible) {
    OnBecameVisible();
  } else {
    OnBecameHidden();
  }
}

void MineUi::OnBecameVisible() {
  Mine& mine = _mine;
  Subscriptions& s = _whileVisible;
  s.Add(mine.OpenStatusEvent, [this](bool opened) { ShowOpenClosedStatus(opened); });
  s.Add(mine.UpgradeCostEvent, [this](const BigRational& price) { ShowUpgradeCost(price); });
  s.Add(mine.LevelEvent, [this](std::int32_t level) { ShowLevel(level); });
  s.Add(mine.IncomeEvent,
        [this](const BigRational& income, bool accelerated) { ShowIncome(income, accelerated); });
  s.Add(mine.ClickButtonEnableEvent, [this](bool usable) { ShowClickButtonStatus(usable); });
  s.Add(mine.SecondWaitEvent, [this](std::int32_t seconds) { ShowCurrentSeconds(seconds); });
  s.Add(mine.MineNameEvent, [this](const std::string& key) { ShowMineName(key); });
  s.Add(mine.IsAutomatedEvent, [this](bool automated) { ShowAutomateStatus(automated); });
  s.Add(mine.IsUpgraded2Event, [this](bool hired) { ShowOprimizerLogo(hired); });
  s.Add(mine.IsUpgraded1Event, [this](bool hired) { ShowInsiderHired(hired); });
  s.Add(mine.IsButtonAvailable, [this](bool affordable) { ShowOpenButtonImageColor(affordable); });
  s.Add(mine.ClickProgressEvent, [this](float seconds) { ShowProgressClick(seconds); });
  s.Add(mine.TutorialLevelChanged, [this](std::int32_t level) { OnTutorialLevelChanged(level); });

  s.Add(_w.openMineButton.Pressed, [this] { OpenMine(); });
  s.Add(_w.clickButton.Pressed, [this] { OnIncomeClick(); });
  s.Add(_w.upgradeLevelButton.Pressed, [this] { UpgradeMineLevel(); });
  s.Add(_w.upgrade1Button.Pressed, [this] { UpgradeIncome1(); });
  s.Add(_w.upgrade2Button.Pressed, [this] { UpgradeIncome2(); });
  s.Add(_w.managerButton.Pressed, [this] { AutomateMine(); });
  // The choice decides how many levels are planned, so the old plan is dropped before the offer is
  // shown again.
  if (_instruments.buyQuantity) {
    s.Add(_instruments.buyQuantity->Changed, [this](BuyQuantity) {
      _offerPlanned = false;
      ShowLevelOffer();
    });
  }
  if (_instruments.notation) {
    s.Add(_instruments.notation->Changed, [this](Notation) {
      // Every amount written again in the new notation.
      _shownPrice.reset();
      _shownIncome.reset();
      _knownRate.reset();
      _offerPlanned = false;
      _mine.RefreshEvents();
      if (ShowsInstruments()) ShowTimes(_instruments.incomeRate->PerSecond());
    });
  }
  if (ShowsInstruments()) {
    s.Add(_instruments.incomeRate->Counted,
          [this](const BigRational& perSecond) { ShowTimes(perSecond); });
  }

  _offerPlanned = false;
  // Has to follow the subscriptions above, or the handlers would miss what the mine publishes
  // here.
  mine.RefreshEvents();
  // Fills in the times at once rather than at the next count of the income.
  if (ShowsInstruments()) ShowTimes(_instruments.incomeRate->PerSecond());

  // Resumes a bar that was cut off by hiding: it goes on from its present scale over the seconds
  // now left. A bar at 0.4 with 6 seconds left runs from 0.4 to 1 in those 6 seconds. In the other
  // case the bar rests full.
  if (_progressContinued && mine.CurrentSeconds() >= 1) {
    ShowProgressDuration(static_cast<float>(mine.CurrentSeconds()), true);
  } else {
    SetProgressX(1.0f);
  }
}

void MineUi::OnBecameHidden() {
  // Leaves _visibility in place, as the panel must still hear that it is shown again.
  _whileVisible.Clear();
  // A bar cut off here keeps _progressContinued, so that showing the panel resumes it.
  _routines.StopAll();
  // Forgets the stopped routine, so that the next bar does not start by stopping an old handle.
  _progress = {};
}

void MineUi::ShowOpenClosedStatus(bool opened) {
  _w.closedUi.SetActive(!opened);
  _w.openedUi.SetActive(opened);
  // The seconds are published only by a cycle: an open mine that has not run one yet (just
  // opened, or idle at the start) shows its hint too, not an empty field. A running cycle's
  // field is left to the cycle.
  if (opened && _mine.CurrentSeconds() <= 0) ShowCurrentSeconds(0);
}

void MineUi::ShowUpgradeCost(const BigRational& price) {
  // Nothing is shown yet while _shownPrice is empty, so the first price always gets through.
  if (_shownPrice && SameParts(*_shownPrice, price)) return;
  const std::string amount = CurrencyDisplayer::DisplayCurrency(price);
  std::string cost;
  cost.reserve(TextSpriteCurrencyIcon.size() + 1 + amount.size());
  cost += TextSpriteCurrencyIcon;
  cost += ' ';
  cost += amount;
  _w.costText.SetText(cost);
  _shownPrice = price;
  // The kept plan was made at the old price and must not be offered with the new one.
  _offerPlanned = false;
  ShowLevelOffer();
}

// Only fills the _offer fields; ShowLevelOffer writes them to the widgets. The flag is set first,
// and each path below sets the count and the price.
void MineUi::PlanLevelOffer() {
  _offerPlanned = true;
  const BuyQuantity quantity =
      _instruments.buyQuantity ? _instruments.buyQuantity->Value() : BuyQuantity::One;
  // Without a deposit there is no money to count levels against, so the offer falls back to one
  // level whatever the choice. The added income is worked out only if ShowTimes can run, as only
  // the payback reads it.
  if (quantity == BuyQuantity::One || !_instruments.deposit) {
    _offerCount = 1;
    _offerPrice = _mine.UpgradeCost();
    if (ShowsInstruments()) _offerAdded = _mine.PlanLevels(1).incomePerSecondAdded;
    return;
  }
  // The count may stay 0 while the price is that of one level: the 0 switches the button off, the
  // price still tells the player what to save for.
  _offerCount = BuyQuantityChoice::LevelCount(quantity, _mine, _instruments.deposit->Money());
  // "Max" with nothing affordable shows what one level would cost.
  const Mine::LevelPlan plan = _mine.PlanLevels(_offerCount == 0 ? 1 : _offerCount);
  _offerPrice = plan.price;
  _offerAdded = plan.incomePerSecondAdded;
}

void MineUi::ShowLevelOffer() {
  // Plans only when something has cleared the flag; otherwise the kept figures are used again.
  if (!_offerPlanned) PlanLevelOffer();
  SetText(&_w.upgradeText, CurrencyDisplayer::DisplayCurrency(_offerPrice));
  const bool several = _instruments.buyQuantity &&
                       _instruments.buyQuantity->Value() != BuyQuantity::One;
  if (_w.levelCountText) {
    _w.levelCountText->SetActive(several);
    SetText(_w.levelCountText, "\u00d7" + std::to_string(_offerCount));
  }
  // Only "max" can find nothing to buy: its press is off then.
  _w.upgradeLevelButton.SetEnabled(_offerCount > 0);
  // While _shownOfferAffordable holds a value, the whole offer decides the look of the level
  // button, and ShowOpenButtonImageColor leaves that button alone. An empty value differs from
  // both true and false, so the first judgement is always shown.
  if (several && _instruments.deposit) {
    const bool affordable = _offerPrice <= _instruments.deposit->Money();
    if (_shownOfferAffordable != affordable) {
      ShowLevelAffordable(affordable);
      _shownOfferAffordable = affordable;
    }
  } else if (_shownOfferAffordable) {
    // Back to one level: the mine's own judgement is the look again.
    _shownOfferAffordable.reset();
    // If the mine has not given its judgement yet, the button looks unaffordable.
    ShowLevelAffordable(_shownAffordable.value_or(false));
  }
}

// Reads the deposit and the income rate without a check, so callers must ask ShowsInstruments
// first.
void MineUi::ShowTimes(const BigRational& perSecond) {
  const Deposit& deposit = *_instruments.deposit;
  const BigRational& money = deposit.Money();
  // With "max" the count itself depends on the money, so it is planned anew each time. For other
  // choices of several levels a standing plan is kept and only compared with the money again.
  if (_instruments.buyQuantity && _instruments.buyQuantity->Value() == BuyQuantity::Max) {
    _offerPlanned = false;
    ShowLevelOffer();
  } else if (_shownOfferAffordable) {
    ShowLevelOffer();
  }
  const DurationText* words = _instruments.durations;
  // Without the words for durations the text is empty, which also clears the field.
  const auto in = [&](const BigRational& price) -> std::string {
    return words ? words->Until(price, money, perSecond) : std::string();
  };
  if (_mine.IsOpened()) {
    // Uses the offer price, so it has to come after the offer was brought up to date above.
    SetText(_w.levelAffordText, in(_offerPrice));
    if (!_w.levelPaybackText && !_w.incomeRateText) return;
    IncomeRate::Scale scale = _instruments.incomeRate->CurrentScale();
    // Payback and rate both pass through Scaled, so a new multiplier or a change of acceleration
    // makes both out of date, even if the mine's own figures are the same.
    if (!_knownMultiplier || _knownAccelerated != scale.accelerated ||
        !SameParts(*_knownMultiplier, scale.multiplier)) {
      _knownPayback.reset();
      _knownRate.reset();
      _knownMultiplier = scale.multiplier;
      _knownAccelerated = scale.accelerated;
    }
    if (_w.levelPaybackText && words) {
      // Two steps are kept apart: the seconds depend on price and added income, the text also on
      // the version of the words. New words alone therefore do not repeat the division.
      if (!_knownPayback || !SameParts(_knownPayback->price, _offerPrice) ||
          !SameParts(_knownPayback->added, _offerAdded)) {
        // The stored version is deliberately one that does not match, so the check below writes
        // the text. At version 7 it stores 8, finds 8 unlike 7, makes the text and then stores 7.
        _knownPayback = KnownPayback{
            _offerPrice, _offerAdded,
            PurchaseTimes::PaybackSeconds(_offerPrice,
                                          _instruments.incomeRate->Scaled(_offerAdded, scale)),
            words->Version() + 1, std::string()};
      }
      if (_knownPayback->wordsVersion != words->Version()) {
        // When no payback time could be given, the field is left empty.
        _knownPayback->text =
            _knownPayback->seconds ? words->Payback(*_knownPayback->seconds) : std::string();
        _knownPayback->wordsVersion = words->Version();
      }
      SetText(_w.levelPaybackText, _knownPayback->text);
    }
    if (_w.incomeRateText) {
      const BigRational& income = _mine.GetIncomePerSecond();
      // Compared by the unscaled income; a change of scale has already emptied _knownRate above.
      if (!_knownRate || !SameParts(_knownRate->income, income)) {
        _knownRate = KnownRate{income, CurrencyDisplayer::DisplayCurrency(
                                           _instruments.incomeRate->Scaled(income, scale))};
      }
      SetText(_w.incomeRateText, _knownRate->text);
    }
  } else {
    // A closed mine has no level offer to show; its cost is the opening price.
    SetText(_w.openAffordText, in(_mine.UpgradeCost()));
  }
}

void MineUi::ShowLevel(std::int32_t level) {
  // An empty _shownLevel equals no level, so the first one is always written.
  if (_shownLevel == level) return;
  _w.levelText.SetText(GetLevelString(level));
  _shownLevel = level;
}

void MineUi::ShowIncome(const BigRational& income, bool accelerated) {
  // The event does not carry the multiplier, so it is read here and compared too: it can change
  // the text while the income stays the same.
  BigRational multiplier = _mine.GetInvestorsMultiplier();
  if (_shownIncome && _shownIncome->accelerated == accelerated &&
      SameParts(_shownIncome->income, income) && SameParts(_shownIncome->multiplier, multiplier)) {
    return;
  }
  BigRational value = income * multiplier;
  // An income of 100 with a multiplier of 2 shows 200, and 600 while accelerated.
  if (accelerated) value = value * _multipliedCoefficient;
  _w.incomeText.SetText(CurrencyDisplayer::DisplayCurrency(value));
  _shownIncome = ShownIncome{income, std::move(multiplier), accelerated};
}

void MineUi::ShowClickButtonStatus(bool usable) {
  // The disabled colour has an alpha of 0, so the picture vanishes instead of turning grey.
  _w.clickButtonImage.SetTint(usable ? _availableColor : _disabledColor);
  _w.clickButton.SetEnabled(usable);
  _w.clickButton.SetInteractable(usable);
}

void MineUi::ShowCurrentSeconds(std::int32_t seconds) {
  // Zero means that no countdown runs, and the field shows a hint instead of 00:00.
  if (seconds != 0) {
    if (_shownSeconds == seconds) return;
    _w.time.SetText(FormatSeconds(seconds));
    _shownSeconds = seconds;
    // Without this, the hint would count as still shown when the countdown is back at zero, and
    // the digits would stay.
    _shownHint = {};
    return;
  }
  const std::string_view key = _mine.IsAutomated() ? MAX : CLICK;
  // The same hint again: the field has it, or will once its lookup completes.
  if (!_shownSeconds && _shownHint == key) return;
  _localizer.SetStringByKey(key, _w.time);
  // The field no longer holds digits. After 5, 0 and 5 again, the second 5 must be written, not
  // taken as already there.
  _shownSeconds.reset();
  _shownHint = key;
}

// Both layouts get the name, so switching between closed and open needs no new lookup.
void MineUi::ShowMineName(const std::string& key) {
  _localizer.SetStringByKey(key, _w.nameText);
  _localizer.SetStringByKey(key, _w.mineNameText);
}

void MineUi::ShowAutomateStatus(bool automated) {
  SetPicture(_managerImage, automated ? _mine.ManagerSprite() : _pictures.defaultManagerIcon);
  // One bar is shown at a time; the manual one is the only one that ShowProgressDuration moves.
  _w.progressManual.SetActive(!automated);
  _w.progressAutomate.SetActive(automated);
}

void MineUi::ShowOprimizerLogo(bool hired) {
  SetPicture(_optimizerImage, hired ? _mine.OptimizerSprite() : _pictures.defaultOptimizatorIcon);
}

void MineUi::ShowInsiderHired(bool hired) {
  SetPicture(_insiderImage, hired ? _mine.InsiderSprite() : _pictures.defaultInsiderIcon);
}

void MineUi::ShowOpenButtonImageColor(bool affordable) {
  // Only the look: the buttons stay pressable and the mine refuses what it cannot be paid.
  // Judged again at every change of money, mostly to the same answer.
  if (_shownAffordable == affordable) return;
  // Kept also for ShowLevelOffer, which returns to this judgement when the choice goes back to one
  // level.
  _shownAffordable = affordable;
  _w.openButtonImage.SetPicture(affordable ? _pictures.openButtonEnabledSprite
                                           : _pictures.openButtonDisabledSprite);
  _w.openMineButton.SetAffordable(affordable);
  // Several levels a press: their whole price is judged with the figures instead.
  if (!_shownOfferAffordable) ShowLevelAffordable(affordable);
}

void MineUi::ShowLevelAffordable(bool affordable) {
  // The tint for the eye, the button's state for a screen reader: the same judgement.
  _w.upgradeLevelImage.SetTint(affordable ? _availableColor : _notAvailableColor);
  _w.upgradeLevelButton.SetAffordable(affordable);
}

void MineUi::ShowProgressClick(float seconds) {
  // An automated mine shows the other bar, so there is nothing to animate here.
  if (_mine.IsAutomated()) return;
  // A duration of zero would make the animation divide 0 by 0 on its first step and give the bar a
  // scale that is not a number.
  ShowProgressDuration(seconds == 0.0f ? 0.1f : seconds, false);
}

void MineUi::OnTutorialLevelChanged(std::int32_t level) {
  // One missing arrow means a panel without the tutorial, and its staff buttons are left as they
  // are.
  for (Widget* arrow : _w.arrowSteps) {
    if (arrow == nullptr) return;
  }
  // At most one arrow shows; a level outside 1 to 6 hides them all.
  for (std::int32_t step = 1; step <= 6; ++step) {
    _w.arrowSteps[static_cast<std::size_t>(step - 1)]->SetActive(level == step);
  }
  // Levels 1 to 6 let the staff buttons in one by one: manager, then insider, then optimizer.
  const bool tutorialRuns = level >= 1 && level <= 6;
  // At level 4 the manager button works while insider and optimizer stay off. At level 0 or 7 the
  // tutorial does not run and all three are on.
  _w.managerButton.SetEnabled(!tutorialRuns || level >= 4);
  _w.upgrade1Button.SetEnabled(!tutorialRuns || level >= 5);
  _w.upgrade2Button.SetEnabled(!tutorialRuns || level >= 6);
}

void MineUi::ShowProgressDuration(float duration, bool continued) {
  // One bar, one animation: a new cycle's bar replaces one still filling.
  _routines.Stop(_progress);
  const Vector3 scale = _w.progressManual.Scale();
  // A fresh bar starts empty, a resumed one where it stood. Height and depth are kept, so only x
  // moves.
  const Vector3 start{continued ? scale.x : 0.0f, scale.y, scale.z};
  const Vector3 end{1.0f, scale.y, scale.z};
  // Stays set if the bar is stopped or replaced before it is full; OnBecameVisible reads it to
  // tell whether there is a bar to resume.
  _progressContinued = true;
  double elapsed = 0.0;
  _progress = _routines.Start([this, start, end, duration, elapsed]() mutable -> RoutineWait {
    // Elapsed time is added after drawing, so the first step shows the start. With a duration of 2
    // and frames of 0.5 seconds, t runs 0, 0.25, 0.5, 0.75 and 1, and the next step ends the
    // routine.
    if (elapsed <= duration) {
      const float t = std::clamp(static_cast<float>(elapsed / duration), 0.0f, 1.0f);
      _w.progressManual.SetScale(Vector3{start.x + (end.x - start.x) * t,
                                         start.y + (end.y - start.y) * t,
                                         start.z + (end.z - start.z) * t});
      elapsed += _frameLoop.DeltaTime();
      return 0.0;
    }
    _progressContinued = false;
    // Sets the exact end, as a long last frame can jump past the duration before t has reached 1.
    _w.progressManual.SetScale(end);
    return std::nullopt;
  });
}

// Places the bar without animation and keeps its other two scales.
void MineUi::SetProgressX(float x) {
  Vector3 scale = _w.progressManual.Scale();
  scale.x = x;
  _w.progressManual.SetScale(scale);
}

// These handlers touch no widget: whatever the mine makes of a press comes back through its
// events.
void MineUi::OpenMine() { _mine.Open(); }
void MineUi::OnIncomeClick() { _mine.OnMiningClick(); }
void MineUi::UpgradeMineLevel() {
  // Matches the fallback in PlanLevelOffer, so that a press buys the single level the panel
  // offers.
  if (!_instruments.buyQuantity || !_instruments.deposit ||
      _instruments.buyQuantity->Value() == BuyQuantity::One) {
    _mine.UpgradeLevel();
    return;
  }
  // Counted at the press: the money may have changed since the button was written.
  const std::int32_t count = BuyQuantityChoice::LevelCount(_instruments.buyQuantity->Value(),
                                                           _mine, _instruments.deposit->Money());
  // The count can be 0 for "max" if the money has dropped since the button was last enabled; the
  // press then does nothing.
  if (count > 0) _mine.UpgradeLevels(count);
}
void MineUi::UpgradeIncome1() { _mine.Upgrade1(); }
void MineUi::UpgradeIncome2() { _mine.Upgrade2(); }
void MineUi::AutomateMine() { _mine.Automate(); }

}  // namespace tycoon
