/*
 * Each setter ignores a value equal to the one held, and otherwise stores it before calling
 * Changed with its property; PropertyValue answers for these three properties and leaves the
 * others to Widget.
 */
#include "platform/RawImage.h"

namespace tycoon {

void RawImage::SetPicture(std::string_view picture) {
  if (_picture == picture) return;
  _picture = picture;
  Changed(WidgetProperty::Picture);
}

void RawImage::SetTint(const Color& tint) {
  if (_tint == tint) return;
  _tint = tint;
  Changed(WidgetProperty::Tint);
}

void RawImage::SetRect(const TextureRect& rect) {
  if (_rect == rect) return;
  _rect = rect;
  Changed(WidgetProperty::Rect);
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
