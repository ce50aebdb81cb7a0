/*
 * Moves a widget along the chosen axis on each frame update while it is visible, reversing at
 * either end of the swing. The direction and the widget's own position outlast hiding, so the
 * swing resumes where it stopped.
 */
#include "ui/PictureSwing.h"

#include "toolkit/WidgetTree.h"

namespace tycoon {

PictureSwing::PictureSwing(Widget& picture, FrameLoop& frameLoop, Settings settings,
                           float Vector3::*axis)
    : _object(picture),
      _frameLoop(frameLoop),
      _speed(settings.speed),
      _distance(settings.distance),
      _axis(axis),
      _initialPosition(picture.Position()) {
  _visibility.Add(_object.VisibilityChanged, [this](bool visible) { OnVisibilityChanged(visible); });
  if (_object.Tree().VisibilityAnnounced() && _object.ActiveInHierarchy()) OnVisibilityChanged(true);
}

void PictureSwing::OnVisibilityChanged(bool visible) {
  _whileVisible.Clear();
  if (visible) {
    _whileVisible.Add(_frameLoop.UpdatePhase,
                      [this](double deltaTime) { Update(static_cast<float>(deltaTime)); });
  }
}

void PictureSwing::Update(float deltaTime) {
  Vector3 position = _object.Position();
  const float step = _speed * deltaTime;
  position.*_axis += _movingForward ? step : -step;
  _object.SetPosition(position);
  // Overshoots a bound by at most one frame's step before turning.
  const float offset = position.*_axis - _initialPosition.*_axis;
  // Half the distance lies on each side of the start: 100 turns at +50 and -50, and at speed 2 the
  // first turn comes after 25 seconds.
  if (offset >= _distance * 0.5f) {
    _movingForward = false;
  } else if (offset <= -_distance * 0.5f) {
    _movingForward = true;
  }
}

}  // namespace tycoon
