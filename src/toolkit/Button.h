#pragma once

#include <optional>

#include "engine/Event.h"
#include "toolkit/Widget.h"

namespace tycoon {

// A button. A press reaches its handlers only if, at that moment, the button is active in the
// hierarchy, enabled and interactable, and no visible dialog above it blocks it: a second tap in
// the same frame on a button the first one switched off or hid does nothing.
class Button final : public Widget {
 public:
  static constexpr WidgetKind StaticKind = WidgetKind::Button;
  Button() : Widget(StaticKind) {}

  // The component switched on or off ("enabled"); off, the button ignores presses.
  bool Enabled() const { return _enabled; }
  void SetEnabled(bool enabled);
  bool Interactable() const { return _interactable; }
  void SetInteractable(bool interactable);
  // Also false while a dialog above it blocks it.
  bool IsPressable() const;
  // For a button that is one of a set of choices (a tab): whether it is the chosen one. A button
  // never set is no choice at all, and the page says nothing of it.
  bool Selected() const { return _selected.value_or(false); }
  void SetSelected(bool selected);
  // For a button that buys something: whether its price can be paid now. A press stays possible
  // either way (the model refuses what it cannot be paid); this is what the button says of it.
  // A button never set asks no price, and the page says nothing of it.
  std::optional<bool> Affordable() const { return _affordable; }
  void SetAffordable(bool affordable);

  // The player's press. True when it reached the handlers.
  bool Press();

  Event<> Pressed;

  WidgetChange::Value PropertyValue(WidgetProperty property) const override;

 private:
  bool _enabled = true;
  bool _interactable = true;
  std::optional<bool> _selected;
  std::optional<bool> _affordable;
};

}  // namespace tycoon
