/*
 * Moves a picture left and right around the x it had at construction, one step per frame while it
 * is visible. Visibility starts and stops the frame subscription, and Update moves the picture and
 * then picks the direction for the next frame.
 */
#include "ui/ImageMovementHorizontal.h"

#include "platform/WidgetTree.h"

namespace tycoon {

ImageMovementHorizontal::ImageMovementHorizontal(Widget& picture, FrameLoop& frameLoop)
    : ImageMovementHorizontal(picture, frameLoop, Settings{}) {}

ImageMovementHorizontal::ImageMovementHorizontal(Widget& picture, FrameLoop& frameLoop, Settings settings)
    : _object(picture),
      _frameLoop(frameLoop),
      speed(settings.speed),
      distance(settings.distance),
      initialPosition(picture.Position()) {
  _visibility.Add(_object.VisibilityChanged, [this](bool visible) { OnVisibilityChanged(visible); });
  if (_object.Tree().VisibilityAnnounced() && _object.ActiveInHierarchy()) OnVisibilityChanged(true);
}

void ImageMovementHorizontal::OnVisibilityChanged(bool visible) {
  // Hiding drops the frame subscription but resets neither place nor direction, so the swing
  // resumes where it stopped.
  _whileVisible.Clear();
  if (visible) {
    _whileVisible.Add(_frameLoop.UpdatePhase,
                      [this](double deltaTime) { Update(static_cast<float>(deltaTime)); });
  }
}

void ImageMovementHorizontal::Update(float deltaTime) {
  Vector3 position = _object.Position();
  const float step = speed * deltaTime;
  position.x += movingRight ? step : -step;
  _object.SetPosition(position);
  // Overshoots a bound by at most one frame's step before turning.
  const float offset = position.x - initialPosition.x;
  // With distance 100 and a start at x = 200, it turns left at 250 and right at 150. The direction
  // is assigned, not toggled, so a picture still past the bound next frame keeps heading back.
  if (offset >= distance * 0.5f) {
    movingRight = false;
  } else if (offset <= -distance * 0.5f) {
    movingRight = true;
  }
}

}  // namespace tycoon
