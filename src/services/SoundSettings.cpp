#include "services/SoundSettings.h"

#include "toolkit/WidgetTree.h"

namespace tycoon {

SoundSettings::SoundSettings(Widgets widgets, AudioPlayer& audioPlayer)
    : _w(widgets), _audioPlayer(audioPlayer) {
  _visibility.Add(_w.view.VisibilityChanged, [this](bool visible) { OnVisibilityChanged(visible); });
  if (_w.view.Tree().VisibilityAnnounced() && _w.view.ActiveInHierarchy()) OnVisibilityChanged(true);
}

void SoundSettings::OnVisibilityChanged(bool visible) {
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
  _w.soundDialog.SetActive(false);
}

// The click comes before the switch changes: switching effects off clicks, switching them on
// does not.
void SoundSettings::OnMusicValueChanged(bool value) {
  _audioPlayer.PlayClickSound();
  if (value != _audioPlayer.IsMusicOn()) _audioPlayer.OnMusicButtonClick();
}

void SoundSettings::OnSoundValueChanged(bool value) {
  _audioPlayer.PlayClickSound();
  if (value != _audioPlayer.IsSoundEffectOn()) _audioPlayer.OnSoundButtonClick();
}

}  // namespace tycoon
