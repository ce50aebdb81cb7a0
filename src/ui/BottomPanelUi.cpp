/*
 * Switches between the Assets and Investors screens from two buttons in the bottom panel. Build
 * sets the starting look, and the constructor then follows the panel's visibility, with the button
 * and tutorial subscriptions held only while it is visible. _isCurrentAssetScreen decides whether
 * a press switches screens or just opens the naming dialog. A switch changes the screens, the
 * flag, the button pictures, the selection and the background together.
 */
#include "ui/BottomPanelUi.h"

#include <utility>

#include "services/AudioPlayer.h"
#include "ui/model/DialogController.h"
#include "ui/model/TutorialStateMachine.h"

namespace tycoon {

Image& BottomPanelUi::BuildBackground(WidgetTree& tree, Widget& parent, const Pictures& pictures) {
  // One picture serves both screens: it starts with the Assets background and each switch replaces
  // it.
  Image& background = tree.CreatePanel<Image>(parent, "background");
  background.SetPicture(pictures.assetsBackground);
  return background;
}

BottomPanelUi::Widgets BottomPanelUi::Build(WidgetTree& tree, Widget& parent, Widget& assetsScreen,
                                            Widget& investorsScreen, Image& background,
                                            const Pictures& pictures) {
  Object& panel = tree.CreatePanel(parent, "bottom-panel");
  Button& assets = tree.Create<Button>(panel, "assets-button");
  Image& assetsImage = tree.Create<Image>(assets, "assets-image");
  Button& investors = tree.Create<Button>(panel, "investors-button");
  Image& investorsImage = tree.Create<Image>(investors, "investors-image");
  assetsImage.SetPicture(pictures.selectedSprite);
  investorsImage.SetPicture(pictures.unselectedSprite);
  assets.SetSelected(true);
  investors.SetSelected(false);
  // Both screens are set here whatever state they were handed in with, to agree with
  // _isCurrentAssetScreen, which starts true. Changing the starting screen means changing that
  // flag, the pictures and the selection as well.
  assetsScreen.SetActive(true);
  investorsScreen.SetActive(false);
  return Widgets{panel,           assets,      investors,      assetsScreen,
                 investorsScreen, assetsImage, investorsImage, background};
}

BottomPanelUi::BottomPanelUi(Widgets widgets, Pictures pictures, Models models)
    : _widgets(widgets),
      _pictures(std::move(pictures)),
      _audioPlayer(models.audioPlayer),
      _tutorialStateMachine(models.tutorialStateMachine),
      _dialogController(models.dialogController) {
  // Held for the life of the object, since _whileVisible is emptied on each hiding and could not
  // hear the next showing.
  _lifetime.Add(_widgets.object.VisibilityChanged,
                [this](bool visible) { OnVisibilityChanged(visible); });
}

void BottomPanelUi::OnVisibilityChanged(bool visible) {
  _whileVisible.Clear();
  if (!visible) return;
  _whileVisible.Add(_tutorialStateMachine.TutorialLevelChanged,
                    [this](std::int32_t level) { OnTutorialLevelChanged(level); });
  // Comes after the level subscription, so that a level announced here sets the buttons'
  // visibility at once.
  _tutorialStateMachine.RefreshEvents();
  _whileVisible.Add(_widgets.assetsButton.Pressed, [this] { ShowAssetsScreen(); });
  _whileVisible.Add(_widgets.investorsButton.Pressed, [this] { ShowInvestorsScreen(); });
}

void BottomPanelUi::ShowAssetsScreen() {
  // A press on the current screen's button returns before the switch sound and leaves the widgets
  // alone.
  if (_isCurrentAssetScreen) {
    _dialogController.ShowCurrentScreenDialog(DialogController::CurrentScreenEnum::AssetScreen);
    return;
  }
  _widgets.assetsScreen.SetActive(true);
  _widgets.investorsScreen.SetActive(false);
  _isCurrentAssetScreen = true;
  _widgets.assetsImage.SetPicture(_pictures.selectedSprite);
  _widgets.investorsImage.SetPicture(_pictures.unselectedSprite);
  _widgets.assetsButton.SetSelected(true);
  _widgets.investorsButton.SetSelected(false);
  _widgets.backgroundImage.SetPicture(_pictures.assetsBackground);
  _audioPlayer.PlaySwitchSound();
}

void BottomPanelUi::ShowInvestorsScreen() {
  if (!_isCurrentAssetScreen) {
    _dialogController.ShowCurrentScreenDialog(
        DialogController::CurrentScreenEnum::InvestorsScreen);
    return;
  }
  // Marked current here as well as on the way back, or Assets could never be chosen again.
  _widgets.investorsScreen.SetActive(true);
  // The new screen is shown before the old one is hidden, here as in ShowAssetsScreen, so at no
  // point are both hidden by the switch.
  _widgets.assetsScreen.SetActive(false);
  _isCurrentAssetScreen = false;
  _widgets.investorsImage.SetPicture(_pictures.selectedSprite);
  _widgets.assetsImage.SetPicture(_pictures.unselectedSprite);
  _widgets.investorsButton.SetSelected(true);
  _widgets.assetsButton.SetSelected(false);
  _widgets.backgroundImage.SetPicture(_pictures.investorsBackground);
  _audioPlayer.PlaySwitchSound();
}

void BottomPanelUi::OnTutorialLevelChanged(std::int32_t level) {
  // At level 7 these buttons are still hidden while the tab buttons of the Assets screen are
  // already back; level 8 brings these back too. Level 0 or below shows them.
  const bool shown = level <= 0 || level > 7;
  _widgets.assetsButton.SetActive(shown);
  _widgets.investorsButton.SetActive(shown);
}

}  // namespace tycoon
