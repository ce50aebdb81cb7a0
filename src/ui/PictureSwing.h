#pragma once

#include "engine/FrameLoop.h"
#include "engine/Subscriptions.h"
#include "toolkit/Widget.h"
#include "toolkit/WidgetValues.h"

namespace tycoon {

// Swings a decorative picture back and forth along one axis around its starting place, while
// it is visible: what ImageMovementHorizontal and ImageMovementVertical share.
//
//   PictureSwing swing(picture, frameLoop, {.speed = 2, .distance = 100}, &Vector3::y);
class PictureSwing {
 public:
  struct Settings {
    float speed = 2.0f;      // units per second
    float distance = 100.0f; // full extent of the swing
  };

  // The starting place is where the picture stands now: nothing moves it before the first frame.
  PictureSwing(Widget& picture, FrameLoop& frameLoop, Settings settings, float Vector3::*axis);
  PictureSwing(const PictureSwing&) = delete;
  PictureSwing& operator=(const PictureSwing&) = delete;

  // Towards the axis' larger values (right, up).
  bool MovingForward() const { return _movingForward; }

 private:
  void OnVisibilityChanged(bool visible);
  void Update(float deltaTime);

  Widget& _object;
  FrameLoop& _frameLoop;
  float _speed;
  float _distance;
  float Vector3::*_axis;
  bool _movingForward = true;
  Vector3 _initialPosition;
  Subscriptions _visibility;
  Subscriptions _whileVisible;
};

}  // namespace tycoon
