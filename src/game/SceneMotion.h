#pragma once

#include <memory>
#include <vector>

#include "engine/FrameLoop.h"
#include "game/MotionContent.h"
#include "toolkit/WidgetTree.h"
#include "ui/ArrowTaskMovementHorizontal.h"
#include "ui/ImageMovementHorizontal.h"
#include "ui/ImageMovementVertical.h"
#include "ui/ParalaxMove.h"

namespace tycoon {

// Everything on screen that moves for its looks: every hint arrow swings as content says, and
// the authored pictures and backdrops are put on their panels and set moving. Each moves only
// while visible. Made once the screens are built, since the pictures sit on them.
//
// Ids: "<parent id>/<name>" of each picture and backdrop in content/motion.json (an Image and a
// RawImage).
class SceneMotion {
 public:
  // A picture or backdrop whose parent is not in the tree is a ContentError of motion.json.
  SceneMotion(WidgetTree& tree, FrameLoop& frameLoop, const MotionContent& content,
              const std::vector<Widget*>& hintArrows);
  SceneMotion(const SceneMotion&) = delete;
  SceneMotion& operator=(const SceneMotion&) = delete;

  std::size_t ArrowCount() const { return _arrows.size(); }

 private:
  std::vector<std::unique_ptr<ArrowTaskMovementHorizontal>> _arrows;
  std::vector<std::unique_ptr<ImageMovementHorizontal>> _horizontal;
  std::vector<std::unique_ptr<ImageMovementVertical>> _vertical;
  std::vector<std::unique_ptr<ParalaxMove>> _backdrops;
};

}  // namespace tycoon
