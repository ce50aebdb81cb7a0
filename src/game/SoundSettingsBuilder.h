#pragma once

#include "services/ServiceSettings.h"
#include "services/SoundSettings.h"
#include "toolkit/Image.h"
#include "toolkit/Widget.h"
#include "toolkit/WidgetTree.h"

namespace tycoon {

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
class SoundSettingsBuilder {
 public:
  struct Built {
    SoundSettings::Widgets widgets;
    Image& musicHandle;
    Image& soundHandle;
  };

  static Built Build(WidgetTree& tree, Widget& parent, const ServiceSettings::SwitchLook& look);
};

}  // namespace tycoon
