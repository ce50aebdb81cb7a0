/*
 * Holds a field's text and a growth counter; direct and looked-up writes share Write, but only
 * direct ones are counted.
 */
#include "toolkit/Text.h"

namespace tycoon {

void Text::SetText(std::string_view text) {
  // Counted even when the text is equal, so that an older lookup cannot replace it.
  ++_directWrites;
  Write(text);
}

void Text::SetLookedUpText(std::string_view text) { Write(text); }

void Text::Write(std::string_view text) {
  if (_text == text) return;
  Changing(WidgetProperty::Text);
  _text = text;
}

void Text::MarkGrown() {
  Changing(WidgetProperty::Grew);
  // Runs from 1 to 1000 and round again: 999 gives 1000, 1000 gives 1. Zero is left to mean not
  // grown yet.
  _timesGrown = _timesGrown % 1000 + 1;
}

WidgetChange::Value Text::PropertyValue(WidgetProperty property) const {
  if (property == WidgetProperty::Text) return _text;
  if (property == WidgetProperty::Grew && _timesGrown > 0) return static_cast<float>(_timesGrown);
  return Widget::PropertyValue(property);
}

}  // namespace tycoon
