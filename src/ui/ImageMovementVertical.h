#pragma once

#include "engine/Subscriptions.h"
#include "engine/FrameLoop.h"
#include "engine/Subscriptions.h"
#include "platform/Widget.h"

namespace tycoon {

// Swings a decorative picture up and down around its starting place, while it is visible.
//
//   ImageMovementVertical swing(picture, frameLoop, {.speed = 2, .distance = 100});
class ImageMovementVertical {
 public:
  struct Settings {
    float speed = 2.0f;      // units per second
    float distance = 100.0f; // full extent of the swing
  };

  // The starting place is where the picture stands now: nothing moves it before the first frame.
  ImageMovementVertical(Widget& picture, FrameLoop& frameLoop);  // the authored defaults
  ImageMovementVertical(Widget& picture, FrameLoop& frameLoop, Settings settings);
  ImageMovementVertical(const ImageMovementVertical&) = delete;
  ImageMovementVertical& operator=(const ImageMovementVertical&) = delete;

  bool MovingUp() const { return movingUp; }

 private:
  void OnVisibilityChanged(bool visible);
  void Update(float deltaTime);

  Widget& _object;
  FrameLoop& _frameLoop;
  float speed;
  float distance;
  bool movingUp = true;
  Vector3 initialPosition;
  Subscriptions _visibility;
  Subscriptions _whileVisible;
};

}  // namespace tycoon
