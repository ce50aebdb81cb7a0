#pragma once

#include <string>
#include <string_view>

#include "toolkit/Widget.h"

namespace tycoon {

// A picture shown through a texture rectangle (a scrolling backdrop moves the rectangle).
class RawImage final : public Widget {
 public:
  static constexpr WidgetKind StaticKind = WidgetKind::RawImage;
  RawImage() : Widget(StaticKind) {}

  const std::string& Picture() const { return _picture; }
  void SetPicture(std::string_view picture);
  const Color& Tint() const { return _tint; }
  void SetTint(const Color& tint);
  const TextureRect& Rect() const { return _rect; }
  void SetRect(const TextureRect& rect);

  WidgetChange::Value PropertyValue(WidgetProperty property) const override;

 private:
  std::string _picture;
  Color _tint{};
  TextureRect _rect{};
};

}  // namespace tycoon
