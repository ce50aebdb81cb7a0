/*
 * Stores an opacity, announces a change through Changing before assigning, and leaves other
 * properties to Widget::PropertyValue.
 */
#include "toolkit/Group.h"

namespace tycoon {

void Group::SetAlpha(float alpha) {
  if (_alpha == alpha) return;
  Changing(WidgetProperty::Alpha);
  _alpha = alpha;
}

WidgetChange::Value Group::PropertyValue(WidgetProperty property) const {
  if (property == WidgetProperty::Alpha) return _alpha;
  return Widget::PropertyValue(property);
}

}  // namespace tycoon
