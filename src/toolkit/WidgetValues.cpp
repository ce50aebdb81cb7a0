/*
 * Turns widget kinds, changed properties and property value types into fixed names for code that
 * reads change records. The functions hold no state and return string literals, so the pointers
 * stay valid for the whole run and are not to be freed.
 */
#include "toolkit/WidgetValues.h"

namespace tycoon {

const char* ToString(WidgetKind kind) {
  switch (kind) {
    case WidgetKind::Object: return "object";
    case WidgetKind::Button: return "button";
    case WidgetKind::Image: return "image";
    case WidgetKind::Text: return "text";
    case WidgetKind::Group: return "group";
    case WidgetKind::Toggle: return "toggle";
    case WidgetKind::RawImage: return "raw-image";
  }
  // Reached only by a value that matches no enumerator, such as an out-of-range number cast to
  // WidgetKind. The switch has no default case, so a compiler that warns about unhandled
  // enumerators can point at a newly added kind.
  return "?";
}

const char* ToString(WidgetProperty property) {
  switch (property) {
    case WidgetProperty::Active: return "active";
    case WidgetProperty::Position: return "position";
    case WidgetProperty::Scale: return "scale";
    case WidgetProperty::Enabled: return "enabled";
    case WidgetProperty::Interactable: return "interactable";
    case WidgetProperty::Picture: return "picture";
    case WidgetProperty::Tint: return "tint";
    case WidgetProperty::Text: return "text";
    case WidgetProperty::Alpha: return "alpha";
    case WidgetProperty::Value: return "value";
    case WidgetProperty::Rect: return "rect";
    case WidgetProperty::Selected: return "selected";
    case WidgetProperty::Grew: return "grew";
    case WidgetProperty::Affordable: return "affordable";
  }
  return "?";
}

// Properties with the same value type share one return: Grew is a count and Alpha a fraction, yet
// both read as "number".
const char* ValueKindOf(WidgetProperty property) {
  switch (property) {
    case WidgetProperty::Active:
    case WidgetProperty::Enabled:
    case WidgetProperty::Interactable:
    case WidgetProperty::Value:
    case WidgetProperty::Selected:
    case WidgetProperty::Affordable: return "bool";
    case WidgetProperty::Position:
    case WidgetProperty::Scale: return "vector";
    case WidgetProperty::Picture:
    case WidgetProperty::Text: return "text";
    case WidgetProperty::Tint: return "color";
    case WidgetProperty::Alpha:
    case WidgetProperty::Grew: return "number";
    case WidgetProperty::Rect: return "rect";
  }
  return "?";
}

}  // namespace tycoon
