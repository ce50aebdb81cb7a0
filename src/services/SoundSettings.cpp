/*
 * Builds the sound settings' widgets and ties their two toggles to the AudioPlayer's switches.
 * Whenever the view becomes visible, the toggles are first set from the player and only then
 * bound, so from there on a change of a toggle goes to the player. Hiding the view drops the
 * bindings.
 */
#include "services/SoundSettings.h"

#include <string>

#include "toolkit/WidgetTree.h"

namespace tycoon {

namespace {

// What Build needs of a finished switch: the toggle to listen to and the handle, which is returned
// beside the widgets.
struct Switch {
  Toggle& toggle;
  Image& handle;
};

Switch MakeSwitch(WidgetTree& tree, Widget& dialog, const std::string& name,
                  const ServiceSettings::SwitchLook& look) {
  Toggle& toggle = tree.Create<Toggle>(dialog, name + "-toggle");
  // On, as the player's two flags are at the start.
  toggle.SetValueWithoutNotify(true);
  Image& background = tree.Create<Image>(toggle, name + "-background");
  background.SetTint(look.background);
  Image& handle = tree.Create<Image>(background, name + "-handle");
  handle.SetTint(look.handle);
  // Only the off look is applied here; the active colours in `look` are not read.
  handle.SetPosition(look.handleOffPosition);
  return Switch{toggle, handle};
}

}  // namespace

SoundSettings::Built SoundSettings::Build(WidgetTree& tree, Widget& parent,
                                          const ServiceSettings::SwitchLook& look) {
  Object& view = tree.CreatePanel(parent, "sound-settings");
  Button& open = tree.Create<Button>(view, "open-button");
  Object& dialog = tree.Create<Object>(view, "dialog");
  dialog.SetActive(false);
  dialog.SetBlocksPressesBeneath(true);
  Button& close = tree.Create<Button>(dialog, "close-button");
  Switch music = MakeSwitch(tree, dialog, "music", look);
  Switch sound = MakeSwitch(tree, dialog, "sound", look);
  return Built{
      SoundSettings::Widgets{
          .view = view,
          .soundDialog = dialog,
          .openSettingsButton = open,
          .closeButton = close,
          .musicToggle = music.toggle,
          .soundToggle = sound.toggle,
      },
      music.handle,
      sound.handle,
  };
}

SoundSettings::SoundSettings(Widgets widgets, AudioPlayer& audioPlayer)
    : _w(widgets), _audioPlayer(audioPlayer) {
  _visibility.Add(_w.view.VisibilityChanged, [this](bool visible) { OnVisibilityChanged(visible); });
  // Makes up for an announcement that came before the subscription above.
  if (_w.view.Tree().VisibilityAnnounced() && _w.view.ActiveInHierarchy()) OnVisibilityChanged(true);
}

void SoundSettings::OnVisibilityChanged(bool visible) {
  // Must come before the SetValue calls: with the old handlers still bound, setting a toggle could
  // play a click and reach the player.
  _subscriptions.Clear();
  if (!visible) return;
  // Before the handlers are bound: the toggles' own looks follow, the switches are not touched.
  _w.musicToggle.SetValue(_audioPlayer.IsMusicOn());
  _w.soundToggle.SetValue(_audioPlayer.IsSoundEffectOn());
  _subscriptions.Add(_w.openSettingsButton.Pressed, [this] { OnOpenDialogClick(); });
  _subscriptions.Add(_w.closeButton.Pressed, [this] { OnCloseDialogClick(); });
  _subscriptions.Add(_w.musicToggle.ValueChanged, [this](bool value) { OnMusicValueChanged(value); });
  _subscriptions.Add(_w.soundToggle.ValueChanged, [this](bool value) { OnSoundValueChanged(value); });
}

void SoundSettings::OnOpenDialogClick() {
  _audioPlayer.PlayClickSound();
  _w.soundDialog.SetActive(true);
}

void SoundSettings::OnCloseDialogClick() {
  _audioPlayer.PlayClickSound();
  // Only the dialog is hidden; the view stays active, so the open button keeps its handler.
  _w.soundDialog.SetActive(false);
}

// The click comes before the switch changes: switching effects off clicks, switching them on
// does not.
void SoundSettings::OnMusicValueChanged(bool value) {
  _audioPlayer.PlayClickSound();
  // The player's method flips the switch instead of taking a value, so it is called only when the
  // two differ. Without the test, a value of true while the music is on would stop it.
  if (value != _audioPlayer.IsMusicOn()) _audioPlayer.OnMusicButtonClick();
}

void SoundSettings::OnSoundValueChanged(bool value) {
  _audioPlayer.PlayClickSound();
  if (value != _audioPlayer.IsSoundEffectOn()) _audioPlayer.OnSoundButtonClick();
}

}  // namespace tycoon
