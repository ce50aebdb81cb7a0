#pragma once

#include "engine/Subscriptions.h"
#include "services/AudioPlayer.h"
#include "toolkit/Button.h"
#include "toolkit/Toggle.h"
#include "toolkit/Widget.h"

namespace tycoon {

// The settings dialog: one toggle for the music and one for the sound effects. Each switch
// follows its toggle's value, and the toggles are set from the switches when the view is shown,
// so that a toggle never says the opposite of what plays.
class SoundSettings {
 public:
  struct Widgets {
    Widget& view;  // the view's own object; it stays active, the dialog is its child
    Widget& soundDialog;
    Button& openSettingsButton;
    Button& closeButton;
    Toggle& musicToggle;
    Toggle& soundToggle;
  };

  SoundSettings(Widgets widgets, AudioPlayer& audioPlayer);
  SoundSettings(const SoundSettings&) = delete;
  SoundSettings& operator=(const SoundSettings&) = delete;

  void OnOpenDialogClick();
  void OnCloseDialogClick();
  void OnMusicValueChanged(bool value);
  void OnSoundValueChanged(bool value);

 private:
  void OnVisibilityChanged(bool visible);

  Widgets _w;
  AudioPlayer& _audioPlayer;
  Subscriptions _visibility;     // for the view's whole life
  Subscriptions _subscriptions;  // while visible
};

}  // namespace tycoon
