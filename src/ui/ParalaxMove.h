#pragma once

#include "engine/FrameLoop.h"
#include "engine/Subscriptions.h"
#include "engine/Subscriptions.h"
#include "toolkit/RawImage.h"

namespace tycoon {

// Scrolls a background picture sideways in an endless loop by moving its texture rectangle,
// while it is visible.
//
//   ParalaxMove scroll(backdrop, frameLoop, {._speed = 0.1f});
class ParalaxMove {
 public:
  struct Settings {
    float _speed = 0.0f;             // texture units per second
    float _maxImagePosition = 1.0f;  // beyond this offset the scroll starts over
    float _minImagePosition = 0.0f;  // where it starts over; also the vertical offset
  };

  ParalaxMove(RawImage& image, FrameLoop& frameLoop);  // the authored defaults
  ParalaxMove(RawImage& image, FrameLoop& frameLoop, Settings settings);
  ParalaxMove(const ParalaxMove&) = delete;
  ParalaxMove& operator=(const ParalaxMove&) = delete;

 private:
  void OnVisibilityChanged(bool visible);
  void Update(float deltaTime);

  FrameLoop& _frameLoop;
  float _speed;
  float _maxImagePosition;
  float _minImagePosition;
  RawImage& _image;
  float _imagePositionX;
  Subscriptions _visibility;
  Subscriptions _whileVisible;
};

}  // namespace tycoon
