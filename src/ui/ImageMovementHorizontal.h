#pragma once

#include "engine/FrameLoop.h"
#include "toolkit/Widget.h"
#include "ui/PictureSwing.h"

namespace tycoon {

// Swings a decorative picture side to side around its starting place, while it is visible.
//
//   ImageMovementHorizontal swing(picture, frameLoop, {.speed = 2, .distance = 100});
class ImageMovementHorizontal {
 public:
  using Settings = PictureSwing::Settings;

  // The starting place is where the picture stands now: nothing moves it before the first frame.
  ImageMovementHorizontal(Widget& picture, FrameLoop& frameLoop)  // the authored defaults
      : ImageMovementHorizontal(picture, frameLoop, Settings{}) {}
  ImageMovementHorizontal(Widget& picture, FrameLoop& frameLoop, Settings settings)
      : _swing(picture, frameLoop, settings, &Vector3::x) {}

  bool MovingRight() const { return _swing.MovingForward(); }

 private:
  PictureSwing _swing;
};

}  // namespace tycoon
