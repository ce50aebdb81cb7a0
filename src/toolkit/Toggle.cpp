/*
 * Holds an on/off value and raises ValueChanged when SetValue or a press changes it.
 */
#include "toolkit/Toggle.h"

namespace tycoon {

void Toggle::SetValue(bool value) {
  if (_value == value) return;
  // Stored before the event, so that a handler reading Value sees the new state. Both functions
  // compare, since each can be called directly.
  SetValueWithoutNotify(value);
  ValueChanged.Raise(value);
}

void Toggle::SetValueWithoutNotify(bool value) {
  if (_value == value) return;
  Changing(WidgetProperty::Value);
  _value = value;
}

void Toggle::SetInteractable(bool interactable) {
  if (_interactable == interactable) return;
  Changing(WidgetProperty::Interactable);
  _interactable = interactable;
}

bool Toggle::Press() {
  if (!ActiveInHierarchy() || !_interactable || !PressGetsThrough()) return false;
  // The flipped value differs from the current one, so SetValue does not stop early and the event
  // is raised.
  SetValue(!_value);
  return true;
}

WidgetChange::Value Toggle::PropertyValue(WidgetProperty property) const {
  switch (property) {
    case WidgetProperty::Interactable: return _interactable;
    case WidgetProperty::Value: return _value;
    default: return Widget::PropertyValue(property);
  }
}

}  // namespace tycoon
