#pragma once

#include <array>

#include "engine/Subscriptions.h"
#include "services/NotationChoice.h"
#include "toolkit/Toggle.h"
#include "toolkit/Widget.h"
#include "toolkit/WidgetTree.h"
#include "ui/RadioToggles.h"

namespace tycoon {

class SoundEffects;

// The notation options in the settings dialog: the game's letters, scientific, engineering.
//
//   NotationSettings view(NotationSettings::Build(tree, settingsDialog), choice, &audio);
//   tree.Press("sound-settings/notation-scientific");  // every amount now reads 1.23e45
//
// Ids, under the settings dialog's panel: notation-letters, notation-scientific,
// notation-engineering (toggles).
class NotationSettings {
 public:
  static constexpr std::size_t OptionCount = 3;
  using Widgets = std::array<Toggle*, OptionCount>;  // in the order of Notation

  static Widgets Build(WidgetTree& tree, Widget& dialog);

  NotationSettings(const Widgets& widgets, NotationChoice& choice, SoundEffects* audio);
  NotationSettings(const NotationSettings&) = delete;
  NotationSettings& operator=(const NotationSettings&) = delete;

 private:
  RadioToggles _row;
  Subscriptions _subscriptions;
};

}  // namespace tycoon
