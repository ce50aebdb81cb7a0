/*
 * Builds the ad panel and keeps its three buttons, badges and countdowns in step with the ad
 * coordinator and the income accelerator. Build makes the widgets in their switched-off state and
 * returns references to them, which the view keeps. While the panel is visible, load-status and
 * time events drive the Show methods, and presses go to the coordinator with a click sound. Load
 * status and countdown write to the same gold and future badges, so the coordinator's frozen flags
 * decide which of them may write.
 */
#include "ui/AdvertisingPanelUi.h"

#include "economy/DateUtils.h"
#include "rewards/Appoint.h"
#include "rewards/IncomeMultiplier.h"
#include "toolkit/WidgetTree.h"
#include "ui/AdButton.h"

namespace tycoon {

namespace {

// References into the tree, valid only while the widgets live. The group is left out because it
// can be reached as the button's parent.
struct BadgedButton {
  Button& button;
  Image& statusImage;
  Text& statusText;
};

// The nesting matters: the button's direct parent must be the group, or AdButton::GroupOf finds
// nothing to dim, and the text must sit in the badge to be hidden with it. For the name "gold" the
// ids become gold-group, gold-button and so on under the panel's id.
BadgedButton MakeBadgedButton(WidgetTree& tree, Widget& panel, StringLocalizer& localizer,
                              const std::string& name, std::string_view labelKey) {
  Group& group = tree.Create<Group>(panel, name + "-group");
  Button& button = tree.Create<Button>(group, name + "-button");
  Text& label = tree.Create<Text>(button, name + "-label");
  localizer.SetStringByKey(labelKey, label);
  Image& statusImage = tree.Create<Image>(button, name + "-status-image");
  statusImage.SetPicture("ui/ad-badge");
  statusImage.SetActive(false);
  Text& statusText = tree.Create<Text>(statusImage, name + "-status-text");
  return BadgedButton{button, statusImage, statusText};
}

}  // namespace

AdvertisingPanelUi::Widgets AdvertisingPanelUi::Build(WidgetTree& tree, Widget& parent,
                                                      StringLocalizer& localizer) {
  Object& panel = tree.CreatePanel(parent, "ad-panel");
  BadgedButton gold = MakeBadgedButton(tree, panel, localizer, "gold", "gold_ad_key");
  BadgedButton future = MakeBadgedButton(tree, panel, localizer, "future", "future_ad_key");

  Group& acceleratorGroup = tree.Create<Group>(panel, "accelerator-group");
  Button& accelerator = tree.Create<Button>(acceleratorGroup, "accelerator-button");
  Text& acceleratorLabel = tree.Create<Text>(accelerator, "accelerator-label");
  Image& acceleratorLoading = tree.Create<Image>(accelerator, "accelerator-loading");
  acceleratorLoading.SetPicture("ui/ad-loading");
  // Hidden until a load status shows it: at the maximum step no load status touches it.
  acceleratorLoading.SetActive(false);
  Image& status = tree.Create<Image>(panel, "accelerator-status");
  status.SetPicture("ui/accelerator-on");
  Object& timeHolder = tree.Create<Object>(panel, "accelerator-time");
  Text& time = tree.Create<Text>(timeHolder, "accelerator-time-text");
  status.SetActive(false);
  timeHolder.SetActive(false);

  // Off until the coordinator's first tick says a video is ready.
  for (Button* button : {&gold.button, &future.button, &accelerator}) {
    // Both flags are cleared, matching what AdButton::SetEnabled does later, so the first real
    // status changes the pair together.
    button->SetEnabled(false);
    button->SetInteractable(false);
  }
  // The gold and future groups are found through their buttons' parents, which MakeBadgedButton
  // made as Groups; another widget put between them would make the cast null and the SetAlpha call
  // below invalid.
  for (Group* group : {dynamic_cast<Group*>(gold.button.Parent()),
                       dynamic_cast<Group*>(future.button.Parent()), &acceleratorGroup}) {
    group->SetAlpha(AdvertisingPanelUi::DisabledAlpha);
  }

  return AdvertisingPanelUi::Widgets{
      .view = panel,
      .goldAdButton = gold.button,
      .goldAdButtonStatusImage = gold.statusImage,
      .goldAdButtonStatusText = gold.statusText,
      .futureAdButton = future.button,
      .futureAdButtonStatusImage = future.statusImage,
      .futureAdButtonStatusText = future.statusText,
      .acceleratorAdButton = accelerator,
      .acceleratorAdButtonStatusText = acceleratorLoading,
      .acceleratorStatusObject = status,
      .acceleratorStatusTimeObject = timeHolder,
      .acceleratorStatusTime = time,
      .acceleratorAdButtonText = acceleratorLabel,
  };
}

AdvertisingPanelUi::AdvertisingPanelUi(Widgets widgets, Appoint& appoint,
                                       IncomeMultiplier& incomeMultiplier,
                                       SoundEffects& audioPlayer, StringLocalizer& localizer)
    : _w(widgets),
      _appoint(appoint),
      _incomeMultiplier(incomeMultiplier),
      _audioPlayer(audioPlayer),
      _localizer(localizer) {
  _visibility.Add(_w.view.VisibilityChanged, [this](bool visible) { OnVisibilityChanged(visible); });
  // On a tree that has already announced visibility, no event reports the state the panel is in
  // now, so the handler is run by hand. Before the announcement this is skipped, and
  // AnnounceVisibility delivers the first call.
  if (_w.view.Tree().VisibilityAnnounced() && _w.view.ActiveInHierarchy()) OnVisibilityChanged(true);
}

void AdvertisingPanelUi::OnVisibilityChanged(bool visible) {
  // Clearing first, for true as well as false, means a repeated true cannot leave two handlers on
  // one event, which would count a single press twice.
  _subscriptions.Clear();
  if (!visible) return;
  // The groups are looked up before any handler is bound, because the handlers dim through these
  // pointers. Until the first showing they are null, and the buttons would then be switched
  // without dimming.
  _goldButtonCanvasGroup = AdButton::GroupOf(_w.goldAdButton);
  _futureButtonCanvasGroup = AdButton::GroupOf(_w.futureAdButton);
  _acceleratorButtonCanvasGroup = AdButton::GroupOf(_w.acceleratorAdButton);
  _subscriptions.Add(_appoint.IsAdLoadedEvent, [this](bool isLoaded) { ShowLoadAddStatus(isLoaded); });
  _subscriptions.Add(_appoint.GoldAdTimeEvent, [this](std::int32_t s) { ShowGoldAdButtonTime(s); });
  _subscriptions.Add(_appoint.FutureAdTimeEvent, [this](std::int32_t s) { ShowFutureAdButtonTime(s); });
  _subscriptions.Add(_incomeMultiplier.AcceleratorTimeEvent,
                     [this](std::int32_t s) { ShowAcceleratorTime(s); });
  _subscriptions.Add(_w.goldAdButton.Pressed, [this] { OnGoldAdButtonClick(); });
  _subscriptions.Add(_w.futureAdButton.Pressed, [this] { OnFutureAdButtonClick(); });
  _subscriptions.Add(_w.acceleratorAdButton.Pressed, [this] { OnAcceleratorAdButtonClick(); });
}

// One load state serves all three buttons, but each has its own exemption: a frozen gold or future
// button and an accelerator at the maximum step are left as they are.
void AdvertisingPanelUi::ShowLoadAddStatus(bool isLoaded) {
  // A wait that never ends is said as such instead of loading for ever.
  _statusesWithoutVideo = isLoaded ? 0 : _statusesWithoutVideo + 1;
  const std::string_view waiting = _statusesWithoutVideo >= NoVideoAfterStatuses ? NoVideoKey : LOADING;
  // A held-back button keeps its countdown; the time events own it until the window ends.
  if (!_appoint.IsGoldButtonFrozen()) {
    SetGoldenButtunEnabled(isLoaded);
    _w.goldAdButtonStatusImage.SetActive(!isLoaded);
    SetStringByKey(waiting, _w.goldAdButtonStatusText);
  }
  if (!_appoint.IsFutureButtonFrozen()) {
    SetFutureButtunEnabled(isLoaded);
    _w.futureAdButtonStatusImage.SetActive(!isLoaded);
    SetStringByKey(waiting, _w.futureAdButtonStatusText);
  }
  // At the maximum step the button stays off whatever the video state.
  if (_incomeMultiplier.AcceleratorCounter() != IncomeMultiplier::MaximumStep) {
    SetAcceleratorButtunEnabled(isLoaded);
    _w.acceleratorAdButtonStatusText.SetActive(!isLoaded);
  }
}

// Turns the badge into a countdown and holds the button off on every positive tick, so a video
// that loads meanwhile does not bring the button back early.
void AdvertisingPanelUi::ShowGoldAdButtonTime(std::int32_t seconds) {
  if (seconds <= 0) return;  // the next load status puts the loading state back
  _w.goldAdButtonStatusImage.SetActive(true);
  _w.goldAdButtonStatusText.SetText(DateUtils::FormatSeconds(seconds));
  SetGoldenButtunEnabled(false);
}

void AdvertisingPanelUi::ShowFutureAdButtonTime(std::int32_t seconds) {
  // As for gold, the last tick changes nothing here: the old time stays on the badge until a load
  // status finds the button no longer frozen.
  if (seconds <= 0) return;
  _w.futureAdButtonStatusImage.SetActive(true);
  _w.futureAdButtonStatusText.SetText(DateUtils::FormatSeconds(seconds));
  SetFutureButtunEnabled(false);
}

// The tick at zero matters, since it is what hides the running indicator and the time. For 90
// seconds at counter 2, both are shown, the label takes the thirty key, and the button follows the
// video state.
void AdvertisingPanelUi::ShowAcceleratorTime(std::int32_t seconds) {
  const bool running = seconds > 0;
  _w.acceleratorStatusObject.SetActive(running);
  _w.acceleratorStatusTimeObject.SetActive(running);
  if (running) _w.acceleratorStatusTime.SetText(DateUtils::FormatSeconds(seconds));

  // The label names the window the next video gives.
  switch (_incomeMultiplier.AcceleratorCounter()) {
    case 0:
      SetStringByKey(AccelerateFiveKey, _w.acceleratorAdButtonText);
      break;
    case 1:
      SetStringByKey(AccelerateFifteenKey, _w.acceleratorAdButtonText);
      break;
    case 2:
      SetStringByKey(AccelerateThirtyKey, _w.acceleratorAdButtonText);
      break;
    case 3:
      SetStringByKey(AccelerateSixtyKey, _w.acceleratorAdButtonText);
      break;
    // Returns early because the line after the switch would turn the button back on whenever a
    // video is loaded. MaximumStep has to differ from 0 to 3, or the duplicate case would not
    // compile.
    case IncomeMultiplier::MaximumStep:
      SetStringByKey(AccelerateMaximumKey, _w.acceleratorAdButtonText);
      SetAcceleratorButtunEnabled(false);
      return;
    default:
      break;
  }
  // Asks the coordinator directly, so a button coming back from the maximum step does not wait for
  // the next load status.
  SetAcceleratorButtunEnabled(_appoint.IsRewardedLoaded());
}

// The click handlers change no widget themselves; the panel catches up through the events it
// subscribes to.
void AdvertisingPanelUi::OnGoldAdButtonClick() {
  _appoint.IncreaseGold();
  _audioPlayer.PlayClickSound();
}

void AdvertisingPanelUi::OnFutureAdButtonClick() {
  // With a video ready the wallet counts the offer and its event opens the dialog.
  _appoint.CountFutureIncome();
  _audioPlayer.PlayClickSound();
}

void AdvertisingPanelUi::OnAcceleratorAdButtonClick() {
  _appoint.TurnMultiplyMoney();
  _audioPlayer.PlayClickSound();
}

// The three setters pair each button with its own group and share one alpha: 1 when on,
// DisabledAlpha when off.
void AdvertisingPanelUi::SetGoldenButtunEnabled(bool enabled) {
  AdButton::SetEnabled(_w.goldAdButton, _goldButtonCanvasGroup, enabled, DisabledAlpha);
}

void AdvertisingPanelUi::SetFutureButtunEnabled(bool enabled) {
  AdButton::SetEnabled(_w.futureAdButton, _futureButtonCanvasGroup, enabled, DisabledAlpha);
}

void AdvertisingPanelUi::SetAcceleratorButtunEnabled(bool enabled) {
  AdButton::SetEnabled(_w.acceleratorAdButton, _acceleratorButtonCanvasGroup, enabled,
                       DisabledAlpha);
}

void AdvertisingPanelUi::SetStringByKey(std::string_view key, Text& target) {
  _localizer.SetStringByKey(key, target);
}

}  // namespace tycoon
