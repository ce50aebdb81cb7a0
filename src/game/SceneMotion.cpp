/*
 * Sets the scene's decorative widgets moving when it is constructed. The hint arrows exist already
 * and only receive a mover, while pictures and backdrops are first created under the parents that
 * content names. The movers are owned by the lists here, so they last as long as the SceneMotion
 * object.
 */
#include "game/SceneMotion.h"

#include <stdexcept>
#include <string>

#include "game/ContentError.h"

namespace tycoon {
namespace {

// The message counts from one: index 0 of the pictures is reported as "picture 1".
Widget& Parent(WidgetTree& tree, const std::string& id, const char* kind, std::size_t index) {
  Widget* parent = tree.Find(id);
  if (parent == nullptr) {
    throw ContentError(std::string(MotionContent::FileName),
                       std::string(kind) + " " + std::to_string(index + 1), "parent",
                       "there is no \"" + id + "\" in the scene");
  }
  return *parent;
}

// The widget, or a ContentError when its id is taken already.
template <typename T>
T& Place(WidgetTree& tree, Widget& parent, const std::string& name, const char* kind,
         std::size_t index) {
  try {
    return tree.Create<T>(parent, name);
  } catch (const std::invalid_argument& taken) {
    throw ContentError(std::string(MotionContent::FileName),
                       std::string(kind) + " " + std::to_string(index + 1), "name", taken.what());
  }
}

}  // namespace

SceneMotion::SceneMotion(WidgetTree& tree, FrameLoop& frameLoop, const MotionContent& content,
                         const std::vector<Widget*>& hintArrows) {
  // Each pointer is dereferenced, so the list must hold no null.
  for (Widget* arrow : hintArrows) {
    _arrows.push_back(
        std::make_unique<ArrowTaskMovementHorizontal>(*arrow, frameLoop, content.hintArrows));
  }
  for (std::size_t i = 0; i < content.pictures.size(); ++i) {
    const MotionContent::Picture& authored = content.pictures[i];
    // The parent is looked up when its picture's turn comes, so it must be in the tree by then; a
    // missing parent is reported before a taken name.
    Image& picture =
        Place<Image>(tree, Parent(tree, authored.parent, "picture", i), authored.name, "picture", i);
    picture.SetPicture(authored.picture);
    picture.SetPosition(authored.position);
    if (authored.axis == MotionContent::Axis::Horizontal) {
      _horizontal.push_back(std::make_unique<ImageMovementHorizontal>(
          picture, frameLoop, ImageMovementHorizontal::Settings{authored.speed, authored.distance}));
    } else {
      _vertical.push_back(std::make_unique<ImageMovementVertical>(
          picture, frameLoop, ImageMovementVertical::Settings{authored.speed, authored.distance}));
    }
  }
  // These follow the pictures, so a picture made above is already in the tree when a backdrop's
  // parent is looked up.
  for (std::size_t i = 0; i < content.backdrops.size(); ++i) {
    const MotionContent::Backdrop& authored = content.backdrops[i];
    RawImage& image = Place<RawImage>(tree, Parent(tree, authored.parent, "backdrop", i),
                                      authored.name, "backdrop", i);
    image.SetPicture(authored.picture);
    _backdrops.push_back(std::make_unique<ParalaxMove>(image, frameLoop, authored.settings));
  }
}

}  // namespace tycoon
