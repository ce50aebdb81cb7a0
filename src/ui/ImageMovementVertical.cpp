/*
 * Moves a picture up and down around the y it had at construction, one step per frame while it is
 * visible. Showing it subscribes Update to the frame loop and hiding it unsubscribes; the turn
 * chosen in one frame takes effect in the next.
 */
#include "ui/ImageMovementVertical.h"

#include "platform/WidgetTree.h"

namespace tycoon {

ImageMovementVertical::ImageMovementVertical(Widget& picture, FrameLoop& frameLoop)
    : ImageMovementVertical(picture, frameLoop, Settings{}) {}

ImageMovementVertical::ImageMovementVertical(Widget& picture, FrameLoop& frameLoop, Settings settings)
    : _object(picture),
      _frameLoop(frameLoop),
      speed(settings.speed),
      distance(settings.distance),
      initialPosition(picture.Position()) {
  _visibility.Add(_object.VisibilityChanged, [this](bool visible) { OnVisibilityChanged(visible); });
  if (_object.Tree().VisibilityAnnounced() && _object.ActiveInHierarchy()) OnVisibilityChanged(true);
}

void ImageMovementVertical::OnVisibilityChanged(bool visible) {
  // Cleared before subscribing, so a repeated "visible" cannot leave two handlers that would
  // double the speed.
  _whileVisible.Clear();
  if (visible) {
    _whileVisible.Add(_frameLoop.UpdatePhase,
                      [this](double deltaTime) { Update(static_cast<float>(deltaTime)); });
  }
}

void ImageMovementVertical::Update(float deltaTime) {
  Vector3 position = _object.Position();
  // Scaled by the frame's time, so the speed does not depend on the frame rate: speed 2 over 0.5
  // gives a step of 1.
  const float step = speed * deltaTime;
  position.y += movingUp ? step : -step;
  _object.SetPosition(position);
  // Overshoots a bound by at most one frame's step before turning.
  const float offset = position.y - initialPosition.y;
  // Half the distance lies on each side of the start. Between the bounds neither branch runs and
  // the direction is kept.
  if (offset >= distance * 0.5f) {
    movingUp = false;
  } else if (offset <= -distance * 0.5f) {
    movingUp = true;
  }
}

}  // namespace tycoon
