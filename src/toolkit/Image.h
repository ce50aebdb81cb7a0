/*
 * Declares a widget that carries a picture name and a tint and reports both through PropertyValue.
 */
#pragma once

#include <string>
#include <string_view>

#include "toolkit/Widget.h"

namespace tycoon {

// A picture by name, tinted.
class Image final : public Widget {
 public:
  static constexpr WidgetKind StaticKind = WidgetKind::Image;
  Image() : Widget(StaticKind) {}

  const std::string& Picture() const { return _picture; }
  void SetPicture(std::string_view picture);
  const Color& Tint() const { return _tint; }
  void SetTint(const Color& tint);

  WidgetChange::Value PropertyValue(WidgetProperty property) const override;

 private:
  // Empty until set; an empty name is still reported, as a string and not as monostate.
  std::string _picture;
  Color _tint{};
};

}  // namespace tycoon
