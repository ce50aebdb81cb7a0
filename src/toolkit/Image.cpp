/*
 * Stores a picture name and a tint, and records a change when a setter brings a different value.
 */
#include "toolkit/Image.h"

namespace tycoon {

void Image::SetPicture(std::string_view picture) {
  if (_picture == picture) return;
  // Comes before the assignment, because Changing may store the old picture for TakeChanges to
  // compare.
  Changing(WidgetProperty::Picture);
  _picture = picture;
}

void Image::SetTint(const Color& tint) {
  if (_tint == tint) return;
  Changing(WidgetProperty::Tint);
  _tint = tint;
}

WidgetChange::Value Image::PropertyValue(WidgetProperty property) const {
  switch (property) {
    case WidgetProperty::Picture: return _picture;
    case WidgetProperty::Tint: return _tint;
    default: return Widget::PropertyValue(property);
  }
}

}  // namespace tycoon
