#pragma once

#include "engine/FrameLoop.h"
#include "engine/Subscriptions.h"
#include "engine/Subscriptions.h"
#include "toolkit/Widget.h"

namespace tycoon {

// Swings a hint arrow from side to side around the place it was put at, while the arrow is
// visible. Hiding it puts it back at that place, so that an arrow hidden mid-swing never drifts
// away from where it was authored; the direction carries on.
//
//   ArrowTaskMovementHorizontal swing(arrow, frameLoop);  // the arrow where its view placed it
class ArrowTaskMovementHorizontal {
 public:
  struct Settings {
    float speed = 3.0f;     // units per second
    float distance = 0.5f;  // full width of the swing
  };

  ArrowTaskMovementHorizontal(Widget& arrow, FrameLoop& frameLoop);  // the authored defaults
  ArrowTaskMovementHorizontal(Widget& arrow, FrameLoop& frameLoop, Settings settings);
  ArrowTaskMovementHorizontal(const ArrowTaskMovementHorizontal&) = delete;
  ArrowTaskMovementHorizontal& operator=(const ArrowTaskMovementHorizontal&) = delete;

  bool MovingRight() const { return movingRight; }

 private:
  void OnVisibilityChanged(bool visible);
  void Update(float deltaTime);

  Widget& _object;
  FrameLoop& _frameLoop;
  float speed;
  float distance;
  bool movingRight = true;
  // The centre is taken on the first frame after the arrow becomes visible.
  bool isFirstInit = true;
  float initialPosition = 0.0f;
  float _borderRight = 0.0f;
  float _borderLeft = 0.0f;
  Subscriptions _visibility;
  Subscriptions _whileVisible;
};

}  // namespace tycoon
