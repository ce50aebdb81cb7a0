#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "toolkit/WidgetValues.h"
#include "ui/ArrowTaskMovementHorizontal.h"
#include "ui/ImageMovementHorizontal.h"
#include "ui/ImageMovementVertical.h"
#include "ui/ParalaxMove.h"

namespace tycoon {

// The authored motion of the scene (content/motion.json): how every hint arrow swings, and the
// decorative pictures and scrolling backdrops of the screens. A field left out takes the
// behaviour's own default.
//
// Positions, distances and speeds are in the page's pixels (per second), x to the right and y
// up; a texture offset is in the picture's own widths.
struct MotionContent {
  static constexpr std::string_view FileName = "motion.json";

  enum class Axis { Horizontal, Vertical };

  // A picture that swings around the place it is put at.
  struct Picture {
    std::string name;    // its widget's name under the parent: "<parent id>/<name>"
    std::string parent;  // the id of the panel it sits on
    std::string picture;
    Vector3 position;
    Axis axis = Axis::Horizontal;
    float speed = ImageMovementHorizontal::Settings{}.speed;
    float distance = ImageMovementHorizontal::Settings{}.distance;
  };

  // A picture scrolled sideways through its texture rectangle, endlessly.
  struct Backdrop {
    std::string name;
    std::string parent;
    std::string picture;
    ParalaxMove::Settings settings;
  };

  ArrowTaskMovementHorizontal::Settings hintArrows;
  std::vector<Picture> pictures;
  std::vector<Backdrop> backdrops;

  // Reads and checks content/motion.json; a fault throws a ContentError naming the file, the
  // item and the field.
  static MotionContent LoadFolder(const std::string& contentFolder);
  static MotionContent Parse(const std::string& fileName, std::string_view text);
};

}  // namespace tycoon
