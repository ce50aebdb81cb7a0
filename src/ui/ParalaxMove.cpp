/*
 * Advances a picture's texture offset on every frame update while the picture is visible. The
 * offset is kept in _imagePositionX, so hiding pauses the scroll and showing resumes it.
 */
#include "ui/ParalaxMove.h"

#include "toolkit/WidgetTree.h"

namespace tycoon {

ParalaxMove::ParalaxMove(RawImage& image, FrameLoop& frameLoop)
    : ParalaxMove(image, frameLoop, Settings{}) {}

ParalaxMove::ParalaxMove(RawImage& image, FrameLoop& frameLoop, Settings settings)
    : _frameLoop(frameLoop),
      _speed(settings._speed),
      _maxImagePosition(settings._maxImagePosition),
      _minImagePosition(settings._minImagePosition),
      _image(image),
      _imagePositionX(image.Rect().x) {
  _visibility.Add(_image.VisibilityChanged, [this](bool visible) { OnVisibilityChanged(visible); });
  // Covers a picture already on screen, whose visible event may have fired before this
  // subscription.
  if (_image.Tree().VisibilityAnnounced() && _image.ActiveInHierarchy()) OnVisibilityChanged(true);
}

void ParalaxMove::OnVisibilityChanged(bool visible) {
  _whileVisible.Clear();
  if (visible) {
    _whileVisible.Add(_frameLoop.UpdatePhase,
                      [this](double deltaTime) { Update(static_cast<float>(deltaTime)); });
  }
}

void ParalaxMove::Update(float deltaTime) {
  _imagePositionX += _speed * deltaTime;
  // The overshoot is dropped: with the default bounds, 1.03 becomes 0, not 0.03.
  if (_imagePositionX > _maxImagePosition) _imagePositionX = _minImagePosition;
  // Starting from the current rectangle keeps its width and height.
  TextureRect rect = _image.Rect();
  rect.x = _imagePositionX;
  rect.y = _minImagePosition;
  _image.SetRect(rect);
}

}  // namespace tycoon
