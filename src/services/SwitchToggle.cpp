/*
 * Ties the look of a switch to a Toggle: the constructor takes the off look from the widgets as
 * they stand and subscribes to ValueChanged, and OnSwitch paints either state from those stored
 * values.
 */
#include "services/SwitchToggle.h"

#include <stdexcept>

namespace tycoon {

Image& SwitchToggle::BackgroundOf(Image& handle) {
  Widget* parent = handle.Parent();
  if (parent == nullptr || parent->Kind() != WidgetKind::Image) {
    throw std::logic_error("switch handle '" + handle.Id() + "' must sit in its background image");
  }
  // The kind is tested above because static_cast does no check of its own.
  return static_cast<Image&>(*parent);
}

// The default colours are read through _backgroundImage and _handleImage, so those two must stay
// declared ahead of them in the class.
SwitchToggle::SwitchToggle(Toggle& toggle, Image& handle, Colors colors)
    : _uiHandleRectTransform(handle),
      _backgroundActiveColor(colors.backgroundActiveColor),
      _handleActiveColor(colors.handleActiveColor),
      _backgroundImage(BackgroundOf(handle)),
      _handleImage(handle),
      _backgroundDefaultColor(_backgroundImage.Tint()),
      _handleDefaultColor(_handleImage.Tint()),
      _toggle(toggle),
      _handlePosition(handle.Position()) {
  _subscriptions.Add(_toggle.ValueChanged, [this](bool on) { OnSwitch(on); });
  // A toggle that is already on raises nothing now, so its look is applied by hand; off needs no
  // call.
  if (_toggle.Value()) OnSwitch(true);
}

// A handle authored at (-20, 5, 1) goes to (20, -5, 1) when on. Working from the stored position,
// repeated calls do not flip it back.
void SwitchToggle::OnSwitch(bool on) {
  // Both coordinates mirror; depth stays.
  const Vector3 position = on ? Vector3{-_handlePosition.x, -_handlePosition.y, _handlePosition.z}
                              : _handlePosition;
  _uiHandleRectTransform.SetPosition(position);
  _backgroundImage.SetTint(on ? _backgroundActiveColor : _backgroundDefaultColor);
  _handleImage.SetTint(on ? _handleActiveColor : _handleDefaultColor);
}

}  // namespace tycoon
