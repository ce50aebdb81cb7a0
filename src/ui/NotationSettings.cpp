/*
 * Ties three toggles to the notation choice in both directions by casting between toggle index and
 * Notation. The toggles' order must therefore match the enum's values.
 */
#include "ui/NotationSettings.h"

namespace tycoon {

NotationSettings::Widgets NotationSettings::Build(WidgetTree& tree, Widget& dialog) {
  return {&tree.Create<Toggle>(dialog, "notation-letters"),
          &tree.Create<Toggle>(dialog, "notation-scientific"),
          &tree.Create<Toggle>(dialog, "notation-engineering")};
}

NotationSettings::NotationSettings(const Widgets& widgets, NotationChoice& choice,
                                   SoundEffects* audio)
    : _row({widgets.begin(), widgets.end()},
           [&choice](std::size_t i) { choice.Choose(static_cast<Notation>(i)); }, audio) {
  // The choice lives as long as the scene, as this view does.
  _subscriptions.Add(choice.Changed,
                     [this](Notation notation) { _row.Show(static_cast<std::size_t>(notation)); });
  // Shows the present choice without waiting for a change; until this call the row remembers index
  // 0.
  _row.Show(static_cast<std::size_t>(choice.Value()));
}

}  // namespace tycoon
