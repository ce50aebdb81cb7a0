#pragma once

#include "engine/Subscriptions.h"
#include "toolkit/Image.h"
#include "toolkit/Toggle.h"
#include "toolkit/WidgetValues.h"

namespace tycoon {

// The look of an on/off switch: its handle jumps between the authored position (off) and its
// mirror through the anchor (on), and the background and the handle take their active colours
// while on. The handle's parent is the background image; the colours they were authored with are
// the colours when off.
//
//   SwitchToggle look(musicToggle, musicHandle, {greenTrack, whiteHandle});
class SwitchToggle {
 public:
  struct Colors {
    Color backgroundActiveColor;
    Color handleActiveColor;
  };

  // Throws std::logic_error when the handle's parent is not an image (a Build's mistake).
  SwitchToggle(Toggle& toggle, Image& handle, Colors colors);
  SwitchToggle(const SwitchToggle&) = delete;
  SwitchToggle& operator=(const SwitchToggle&) = delete;

  void OnSwitch(bool on);

 private:
  static Image& BackgroundOf(Image& handle);

  Image& _uiHandleRectTransform;
  Color _backgroundActiveColor;
  Color _handleActiveColor;
  Image& _backgroundImage;
  Image& _handleImage;
  Color _backgroundDefaultColor;
  Color _handleDefaultColor;
  Toggle& _toggle;
  Vector3 _handlePosition;
  Subscriptions _subscriptions;  // for its whole life: the toggle is its own
};

}  // namespace tycoon
