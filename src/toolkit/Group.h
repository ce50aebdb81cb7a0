#pragma once

#include "toolkit/Widget.h"

namespace tycoon {

// A group whose opacity applies to everything under it (a fading dialog).
class Group final : public Widget {
 public:
  static constexpr WidgetKind StaticKind = WidgetKind::Group;
  Group() : Widget(StaticKind) {}

  float Alpha() const { return _alpha; }
  void SetAlpha(float alpha);

  WidgetChange::Value PropertyValue(WidgetProperty property) const override;

 private:
  float _alpha = 1.0f;
};

}  // namespace tycoon
