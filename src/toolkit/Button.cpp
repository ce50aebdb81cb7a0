/*
 * Holds a button's state and decides whether a press goes through. Each setter stops on an equal
 * value, then calls Changing before it assigns, because Changing reads the old value through
 * PropertyValue.
 */
#include "toolkit/Button.h"

namespace tycoon {

void Button::SetEnabled(bool enabled) {
  if (_enabled == enabled) return;
  Changing(WidgetProperty::Enabled);
  _enabled = enabled;
}

void Button::SetInteractable(bool interactable) {
  if (_interactable == interactable) return;
  Changing(WidgetProperty::Interactable);
  _interactable = interactable;
}

void Button::SetSelected(bool selected) {
  // An unset optional differs from false, so a first call with false is recorded too.
  if (_selected == selected) return;
  Changing(WidgetProperty::Selected);
  _selected = selected;
}

void Button::SetAffordable(bool affordable) {
  if (_affordable == affordable) return;
  Changing(WidgetProperty::Affordable);
  _affordable = affordable;
}

bool Button::IsPressable() const {
  return ActiveInHierarchy() && _enabled && _interactable && PressGetsThrough();
}

bool Button::Press() {
  if (!IsPressable()) return false;
  // State is not read again after this, so a handler may disable the button and the press still
  // counts.
  Pressed.Raise();
  return true;
}

WidgetChange::Value Button::PropertyValue(WidgetProperty property) const {
  switch (property) {
    case WidgetProperty::Enabled: return _enabled;
    case WidgetProperty::Interactable: return _interactable;
    case WidgetProperty::Selected:
      if (_selected) return *_selected;
      // Adopt leaves a monostate property out of a new widget's first report.
      return std::monostate{};
    case WidgetProperty::Affordable:
      if (_affordable) return *_affordable;
      return std::monostate{};
    default: return Widget::PropertyValue(property);
  }
}

}  // namespace tycoon
