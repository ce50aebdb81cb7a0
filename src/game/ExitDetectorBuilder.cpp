/*
 * Builds an active view with a hidden dialog; the braces are evaluated left to right, so no-button
 * is created before yes-button.
 */
#include "game/ExitDetectorBuilder.h"

namespace tycoon {

ExitDetector::Widgets ExitDetectorBuilder::Build(WidgetTree& tree, Widget& parent) {
  Object& view = tree.CreatePanel(parent, "exit-detector");
  Object& dialog = tree.Create<Object>(view, "dialog");
  dialog.SetActive(false);
  return ExitDetector::Widgets{
      .view = view,
      .exitDialog = dialog,
      .noButton = tree.Create<Button>(dialog, "no-button"),
      .yesButton = tree.Create<Button>(dialog, "yes-button"),
  };
}

}  // namespace tycoon
