#include "ui/MineUi.h"

#include <algorithm>
#include <cstdio>
#include <utility>

#include "economy/Mine.h"
#include "numerics/CurrencyDisplayer.h"
#include "platform/StringLocalizer.h"

namespace tycoon {
namespace {

// At least two digits, as "D2" writes them: 5 is 05, -5 is -05.
void AppendTwoDigits(std::string& out, std::int32_t value) {
  long long v = value;
  if (v < 0) {
    out += '-';
    v = -v;
  }
  if (v < 10) out += '0';
  out += std::to_string(v);
}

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

}  // namespace

MineUi::MineUi(const Widgets& widgets, Pictures pictures, Mine& mine, StringLocalizer& localizer,
               FrameLoop& frameLoop)
    : _w(widgets),
      _pictures(std::move(pictures)),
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
  const long long a = ((l - 1) / 50) * 50;
  const long long milestone = a + 50 == l ? a + 100 : a + 50;
  return std::to_string(l) + "/" + std::to_string(milestone);
}

std::string MineUi::FormatSeconds(std::int32_t total) {
  std::string text;
  text.reserve(8);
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

  mine.RefreshEvents();

  if (_progressContinued && mine.CurrentSeconds() >= 1) {
    ShowProgressDuration(static_cast<float>(mine.CurrentSeconds()), true);
  } else {
    SetProgressX(1.0f);
  }
}

void MineUi::OnBecameHidden() {
  _whileVisible.Clear();
  // A bar cut off here keeps _progressContinued, so that showing the panel resumes it.
  _routines.StopAll();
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
  if (_shownPrice && SameParts(*_shownPrice, price)) return;
  const std::string amount = CurrencyDisplayer::DisplayCurrency(price);
  std::string cost;
  cost.reserve(TextSpriteCurrencyIcon.size() + 1 + amount.size());
  cost += TextSpriteCurrencyIcon;
  cost += ' ';
  cost += amount;
  _w.costText.SetText(cost);
  _w.upgradeText.SetText(amount);
  _shownPrice = price;
}

void MineUi::ShowLevel(std::int32_t level) {
  if (_shownLevel == level) return;
  _w.levelText.SetText(GetLevelString(level));
  _shownLevel = level;
}

void MineUi::ShowIncome(const BigRational& income, bool accelerated) {
  BigRational multiplier = _mine.GetInvestorsMultiplier();
  if (_shownIncome && _shownIncome->accelerated == accelerated &&
      SameParts(_shownIncome->income, income) && SameParts(_shownIncome->multiplier, multiplier)) {
    return;
  }
  BigRational value = income * multiplier;
  if (accelerated) value = value * _multipliedCoefficient;
  _w.incomeText.SetText(CurrencyDisplayer::DisplayCurrency(value));
  _shownIncome = ShownIncome{income, std::move(multiplier), accelerated};
}

void MineUi::ShowClickButtonStatus(bool usable) {
  _w.clickButtonImage.SetTint(usable ? _availableColor : _disabledColor);
  _w.clickButton.SetEnabled(usable);
  _w.clickButton.SetInteractable(usable);
}

void MineUi::ShowCurrentSeconds(std::int32_t seconds) {
  if (seconds != 0) {
    if (_shownSeconds == seconds) return;
    _w.time.SetText(FormatSeconds(seconds));
    _shownSeconds = seconds;
    _shownHint = {};
    return;
  }
  const std::string_view key = _mine.IsAutomated() ? MAX : CLICK;
  // The same hint again: the field has it, or will once its lookup completes.
  if (!_shownSeconds && _shownHint == key) return;
  _localizer.SetStringByKey(key, _w.time);
  _shownSeconds.reset();
  _shownHint = key;
}

void MineUi::ShowMineName(const std::string& key) {
  _localizer.SetStringByKey(key, _w.nameText);
  _localizer.SetStringByKey(key, _w.mineNameText);
}

void MineUi::ShowAutomateStatus(bool automated) {
  SetPicture(_managerImage, automated ? _mine.ManagerSprite() : _pictures.defaultManagerIcon);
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
  _shownAffordable = affordable;
  _w.openButtonImage.SetPicture(affordable ? _pictures.openButtonEnabledSprite
                                           : _pictures.openButtonDisabledSprite);
  _w.upgradeLevelImage.SetTint(affordable ? _availableColor : _notAvailableColor);
}

void MineUi::ShowProgressClick(float seconds) {
  if (_mine.IsAutomated()) return;
  ShowProgressDuration(seconds == 0.0f ? 0.1f : seconds, false);
}

void MineUi::OnTutorialLevelChanged(std::int32_t level) {
  for (Widget* arrow : _w.arrowSteps) {
    if (arrow == nullptr) return;
  }
  for (std::int32_t step = 1; step <= 6; ++step) {
    _w.arrowSteps[static_cast<std::size_t>(step - 1)]->SetActive(level == step);
  }
  // Levels 1 to 6 let the staff buttons in one by one: manager, then insider, then optimizer.
  const bool tutorialRuns = level >= 1 && level <= 6;
  _w.managerButton.SetEnabled(!tutorialRuns || level >= 4);
  _w.upgrade1Button.SetEnabled(!tutorialRuns || level >= 5);
  _w.upgrade2Button.SetEnabled(!tutorialRuns || level >= 6);
}

void MineUi::ShowProgressDuration(float duration, bool continued) {
  // One bar, one animation: a new cycle's bar replaces one still filling.
  _routines.Stop(_progress);
  const Vector3 scale = _w.progressManual.Scale();
  const Vector3 start{continued ? scale.x : 0.0f, scale.y, scale.z};
  const Vector3 end{1.0f, scale.y, scale.z};
  _progressContinued = true;
  double elapsed = 0.0;
  _progress = _routines.Start([this, start, end, duration, elapsed]() mutable -> RoutineWait {
    if (elapsed <= duration) {
      const float t = std::clamp(static_cast<float>(elapsed / duration), 0.0f, 1.0f);
      _w.progressManual.SetScale(Vector3{start.x + (end.x - start.x) * t,
                                         start.y + (end.y - start.y) * t,
                                         start.z + (end.z - start.z) * t});
      elapsed += _frameLoop.DeltaTime();
      return 0.0;
    }
    _progressContinued = false;
    _w.progressManual.SetScale(end);
    return std::nullopt;
  });
}

void MineUi::SetProgressX(float x) {
  Vector3 scale = _w.progressManual.Scale();
  scale.x = x;
  _w.progressManual.SetScale(scale);
}

void MineUi::OpenMine() { _mine.Open(); }
void MineUi::OnIncomeClick() { _mine.OnMiningClick(); }
void MineUi::UpgradeMineLevel() { _mine.UpgradeLevel(); }
void MineUi::UpgradeIncome1() { _mine.Upgrade1(); }
void MineUi::UpgradeIncome2() { _mine.Upgrade2(); }
void MineUi::AutomateMine() { _mine.Automate(); }

}  // namespace tycoon
