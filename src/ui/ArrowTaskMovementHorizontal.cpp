/*
 * Slides a widget from side to side around the x it had on its first frame after being shown,
 * working only while it is visible. Hiding it puts that x back, so the next showing measures its
 * borders from the same place instead of drifting.
 */
#include "ui/ArrowTaskMovementHorizontal.h"

#include "toolkit/WidgetTree.h"

namespace tycoon {

ArrowTaskMovementHorizontal::ArrowTaskMovementHorizontal(Widget& arrow, FrameLoop& frameLoop)
    : ArrowTaskMovementHorizontal(arrow, frameLoop, Settings{}) {}

ArrowTaskMovementHorizontal::ArrowTaskMovementHorizontal(Widget& arrow, FrameLoop& frameLoop,
                                                         Settings settings)
    : _object(arrow), _frameLoop(frameLoop), speed(settings.speed), distance(settings.distance) {
  _visibility.Add(_object.VisibilityChanged, [this](bool visible) { OnVisibilityChanged(visible); });
  if (_object.Tree().VisibilityAnnounced() && _object.ActiveInHierarchy()) OnVisibilityChanged(true);
}

void ArrowTaskMovementHorizontal::OnVisibilityChanged(bool visible) {
  _whileVisible.Clear();
  if (visible) {
    _whileVisible.Add(_frameLoop.UpdatePhase,
                      [this](double deltaTime) { Update(static_cast<float>(deltaTime)); });
    return;
  }
  // If it was hidden before any Update ran, no starting x was captured in this showing, so there
  // is nothing to restore.
  if (!isFirstInit) {
    Vector3 position = _object.Position();
    position.x = initialPosition;
    _object.SetPosition(position);
  }
  isFirstInit = true;
}

void ArrowTaskMovementHorizontal::Update(float deltaTime) {
  Vector3 position = _object.Position();
  if (isFirstInit) {
    initialPosition = position.x;
    // The distance is the full width of the swing: from x 100 with distance 20, the borders are
    // 110 and 90.
    _borderRight = position.x + distance * 0.5f;
    _borderLeft = position.x - distance * 0.5f;
    isFirstInit = false;
  }
  // Scaling by the frame time keeps the speed the same at any frame rate.
  const float step = speed * deltaTime;
  position.x += movingRight ? step : -step;
  _object.SetPosition(position);
  // Overshoots a border by at most one frame's step before turning.
  if (position.x >= _borderRight) {
    movingRight = false;
  } else if (position.x <= _borderLeft) {
    movingRight = true;
  }
}

}  // namespace tycoon
