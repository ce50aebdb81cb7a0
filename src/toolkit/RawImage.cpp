/*
 * Holds a picture name, a tint and a texture rectangle; each setter drops an equal value and calls
 * Changing while the old one is still in place.
 */
#include "toolkit/RawImage.h"

namespace tycoon {

void RawImage::SetPicture(std::string_view picture) {
  if (_picture == picture) return;
  Changing(WidgetProperty::Picture);
  _picture = picture;
}

void RawImage::SetTint(const Color& tint) {
  if (_tint == tint) return;
  Changing(WidgetProperty::Tint);
  _tint = tint;
}

void RawImage::SetRect(const TextureRect& rect) {
  if (_rect == rect) return;
  // A rectangle moved several times between two drains gives one Changed entry, with the last
  // value.
  Changing(WidgetProperty::Rect);
  _rect = rect;
}

WidgetChange::Value RawImage::PropertyValue(WidgetProperty property) const {
  switch (property) {
    case WidgetProperty::Picture: return _picture;
    case WidgetProperty::Tint: return _tint;
    case WidgetProperty::Rect: return _rect;
    default: return Widget::PropertyValue(property);
  }
}

}  // namespace tycoon
