#pragma once

#include "engine/Subscriptions.h"
#include "engine/FrameLoop.h"
#include "engine/Subscriptions.h"
#include "platform/Widget.h"

namespace tycoon {

// Swings a decorative picture side to side around its starting place, while it is visible.
//
//   ImageMovementHorizontal swing(picture, frameLoop, {.speed = 2, .distance = 100});
class ImageMovementHorizontal {
 public:
  struct Settings {
    float speed = 2.0f;      // units per second
    float distance = 100.0f; // full extent of the swing
  };

  // The starting place is where the picture stands now: nothing moves it before the first frame.
  ImageMovementHorizontal(Widget& picture, FrameLoop& frameLoop);  // the authored defaults
  ImageMovementHorizontal(Widget& picture, FrameLoop& frameLoop, Settings settings);
  ImageMovementHorizontal(const ImageMovementHorizontal&) = delete;
  ImageMovementHorizontal& operator=(const ImageMovementHorizontal&) = delete;

  bool MovingRight() const { return movingRight; }

 private:
  void OnVisibilityChanged(bool visible);
  void Update(float deltaTime);

  Widget& _object;
  FrameLoop& _frameLoop;
  float speed;
  float distance;
  bool movingRight = true;
  Vector3 initialPosition;
  Subscriptions _visibility;
  Subscriptions _whileVisible;
};

}  // namespace tycoon
