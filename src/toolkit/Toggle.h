#pragma once

#include "engine/Event.h"
#include "toolkit/Widget.h"

namespace tycoon {

// An on/off switch. Its value changes by the player's press or by SetValue; either raises
// ValueChanged with the new value. SetValueWithoutNotify is for a view showing a model's state.
class Toggle final : public Widget {
 public:
  static constexpr WidgetKind StaticKind = WidgetKind::Toggle;
  Toggle() : Widget(StaticKind) {}

  bool Value() const { return _value; }
  void SetValue(bool value);
  void SetValueWithoutNotify(bool value);
  bool Interactable() const { return _interactable; }
  void SetInteractable(bool interactable);

  // The player's press: flips the value if active in the hierarchy and interactable. True when
  // it did.
  bool Press();

  Event<bool> ValueChanged;

  WidgetChange::Value PropertyValue(WidgetProperty property) const override;

 private:
  bool _value = false;
  bool _interactable = true;
};

}  // namespace tycoon
