#include "toolkit/Text.h"

namespace tycoon {

void Text::SetText(std::string_view text) {
  ++_directWrites;
  Write(text);
}

void Text::SetLookedUpText(std::string_view text) { Write(text); }

void Text::Write(std::string_view text) {
  if (_text == text) return;
  Changing(WidgetProperty::Text);
  _text = text;
}

WidgetChange::Value Text::PropertyValue(WidgetProperty property) const {
  if (property == WidgetProperty::Text) return _text;
  return Widget::PropertyValue(property);
}

}  // namespace tycoon
