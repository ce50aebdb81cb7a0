#pragma once

#include "engine/Subscriptions.h"
#include "services/AudioPlayer.h"
#include "services/ServiceSettings.h"
#include "toolkit/Button.h"
#include "toolkit/Image.h"
#include "toolkit/Toggle.h"
#include "toolkit/Widget.h"
#include "toolkit/WidgetTree.h"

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

  // The sound settings' widgets: the button that opens them and the dialog (hidden) with a switch
  // for the music and one for the sound effects. Each switch's handle sits in its background, with
  // the authored colours and the handle at its off place; both switches start on.
  //
  //   sound-settings                      the view's object, always active
  //   sound-settings/open-button          opens the dialog
  //   sound-settings/dialog               the dialog
  //   sound-settings/close-button         closes it
  //   sound-settings/music-toggle         toggle
  //   sound-settings/music-background     the switch's background (tinted)
  //   sound-settings/music-handle         its handle, in the background (tinted, moved)
  //   sound-settings/sound-toggle, sound-background, sound-handle      the same for sound effects
  struct Built {
    Widgets widgets;
    Image& musicHandle;
    Image& soundHandle;
  };

  static Built Build(WidgetTree& tree, Widget& parent, const ServiceSettings::SwitchLook& look);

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
