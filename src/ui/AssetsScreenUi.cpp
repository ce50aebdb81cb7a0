#include "ui/AssetsScreenUi.h"

#include <string>
#include <utility>

#include "analytics/GameAnalytics.h"
#include "services/AudioPlayer.h"
#include "ui/model/TutorialStateMachine.h"

namespace tycoon {

const std::array<AssetsScreenUi::TabConstants, 4> AssetsScreenUi::Constants{{
    {CoinsScreenIndex, CoinsScreen, DialogController::CurrentScreenEnum::CoinsScreen},
    {NftScreenIndex, NftScreen, DialogController::CurrentScreenEnum::NftScreen},
    {IcoScreenIndex, IcoScreen, DialogController::CurrentScreenEnum::IcoScreen},
    {BusinessScreenIndex, BusinessScreen, DialogController::CurrentScreenEnum::BusinessScreen},
}};

AssetsScreenUi::AssetsScreenUi(Widgets widgets, Pictures pictures, Models models)
    : _widgets(widgets),
      _pictures(std::move(pictures)),
      _audioPlayer(models.audioPlayer),
      _tutorialStateMachine(models.tutorialStateMachine),
      _dialogController(models.dialogController),
      _analytics(models.analytics) {
  _lifetime.Add(_widgets.object.VisibilityChanged,
                [this](bool visible) { OnVisibilityChanged(visible); });
}

void AssetsScreenUi::Start() { _analytics.LogScreen(std::string(CoinsScreen)); }

void AssetsScreenUi::OnVisibilityChanged(bool visible) {
  _whileVisible.Clear();
  if (!visible) return;
  _whileVisible.Add(_tutorialStateMachine.TutorialLevelChanged,
                    [this](std::int32_t level) { OnTutorialLevelChanged(level); });
  _tutorialStateMachine.RefreshEvents();
  _whileVisible.Add(_widgets.tabs[0].button.Pressed, [this] { ShowCoinsPanel(); });
  _whileVisible.Add(_widgets.tabs[1].button.Pressed, [this] { ShowNftPanel(); });
  _whileVisible.Add(_widgets.tabs[2].button.Pressed, [this] { ShowIcoPanel(); });
  _whileVisible.Add(_widgets.tabs[3].button.Pressed, [this] { ShowBusinessPanel(); });
}

void AssetsScreenUi::ShowPanel(std::size_t tab) {
  const TabConstants& constants = Constants[tab];
  if (_currentScreen == constants.index) {
    _dialogController.ShowCurrentScreenDialog(constants.dialogScreen);
    return;
  }
  _currentScreen = constants.index;
  _analytics.LogScreen(std::string(constants.screenName));
  if (constants.index == NftScreenIndex && _tutorialStateMachine.TutorialLevel() == 10) {
    _tutorialStateMachine.InreaseTutorialLevel();
  }
  _widgets.tabs[tab].panel.SetActive(true);
  for (std::size_t other = 0; other < _widgets.tabs.size(); ++other) {
    if (other != tab) _widgets.tabs[other].panel.SetActive(false);
  }
  for (std::size_t each = 0; each < _widgets.tabs.size(); ++each) {
    _widgets.tabs[each].image.SetPicture(each == tab ? _pictures.selectedSprite
                                                     : _pictures.unselectedSprite);
    _widgets.tabs[each].button.SetSelected(each == tab);
  }
  _audioPlayer.PlaySwitchSound();
}

void AssetsScreenUi::OnTutorialLevelChanged(std::int32_t level) {
  SetTopButtonsEnabled(level <= 0 || level > 6);
}

void AssetsScreenUi::SetTopButtonsEnabled(bool enabled) {
  for (const Tab& tab : _widgets.tabs) tab.button.SetActive(enabled);
}

}  // namespace tycoon
