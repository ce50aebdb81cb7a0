#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "toolkit/WidgetChange.h"
#include "toolkit/WidgetTree.h"

namespace tycoon {

// Brings the page up to date with the widget tree: once per frame it drains the tree's changes
// and hands them to the page (web/js/binding.mjs, which feeds web/js/render.mjs) as one batch,
// one call into JavaScript however many widgets changed, none when nothing did. The page binds
// each widget to the element with its id, stamping a repeated panel's <template> once per
// instance, and sends presses on buttons and toggles back by serial. One renderer per page.
class DomRenderer {
 public:
  explicit DomRenderer(WidgetTree& tree);
  ~DomRenderer();
  DomRenderer(const DomRenderer&) = delete;
  DomRenderer& operator=(const DomRenderer&) = delete;

  // False when the page lacks an element for a widget; the page then shows which and the game
  // must not go on.
  bool Render();

  // A player's press on the element of this widget.
  void Press(std::uint32_t serial);

 private:
  WidgetTree& _tree;
  std::vector<WidgetChange> _changes;
  std::string _batch;
};

}  // namespace tycoon
