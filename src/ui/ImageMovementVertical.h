#pragma once

#include "engine/FrameLoop.h"
#include "toolkit/Widget.h"
#include "ui/PictureSwing.h"

namespace tycoon {

// Swings a decorative picture up and down around its starting place, while it is visible.
//
//   ImageMovementVertical swing(picture, frameLoop, {.speed = 2, .distance = 100});
class ImageMovementVertical {
 public:
  using Settings = PictureSwing::Settings;

  // The starting place is where the picture stands now: nothing moves it before the first frame.
  ImageMovementVertical(Widget& picture, FrameLoop& frameLoop)  // the authored defaults
      : ImageMovementVertical(picture, frameLoop, Settings{}) {}
  ImageMovementVertical(Widget& picture, FrameLoop& frameLoop, Settings settings)
      : _swing(picture, frameLoop, settings, &Vector3::y) {}

  bool MovingUp() const { return _swing.MovingForward(); }

 private:
  PictureSwing _swing;
};

}  // namespace tycoon
