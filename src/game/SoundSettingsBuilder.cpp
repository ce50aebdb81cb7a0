/*
 * Builds the widgets of the sound settings and returns references to the parts that other code
 * drives. Build makes the panel and its dialog, and runs MakeSwitch once for music and once for
 * sound, so that the two switches share one structure and look. The widgets are created through
 * the tree, and the result must not be used once they are gone.
 */
#include "game/SoundSettingsBuilder.h"

#include <string>

namespace tycoon {
namespace {

struct Switch {
  Toggle& toggle;
  Image& handle;
};

Switch MakeSwitch(WidgetTree& tree, Widget& dialog, const std::string& name,
                  const ServiceSettings::SwitchLook& look) {
  // The name is the prefix of the switch's ids: "music" gives "music-toggle", "music-background"
  // and "music-handle".
  Toggle& toggle = tree.Create<Toggle>(dialog, name + "-toggle");
  toggle.SetValueWithoutNotify(true);
  Image& background = tree.Create<Image>(toggle, name + "-background");
  background.SetTint(look.background);
  Image& handle = tree.Create<Image>(background, name + "-handle");
  handle.SetTint(look.handle);
  handle.SetPosition(look.handleOffPosition);
  return Switch{toggle, handle};
}

}  // namespace

SoundSettingsBuilder::Built SoundSettingsBuilder::Build(WidgetTree& tree, Widget& parent,
                                                        const ServiceSettings::SwitchLook& look) {
  Object& view = tree.CreatePanel(parent, "sound-settings");
  Button& open = tree.Create<Button>(view, "open-button");
  Object& dialog = tree.Create<Object>(view, "dialog");
  dialog.SetActive(false);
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

}  // namespace tycoon
