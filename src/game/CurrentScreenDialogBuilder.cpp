/*
 * Builds the panel and, under it, a dialog that starts inactive with its text and button inside,
 * then returns references to all four.
 */
#include "game/CurrentScreenDialogBuilder.h"

namespace tycoon {

CurrentScreenDialog::Widgets CurrentScreenDialogBuilder::Build(WidgetTree& tree, Widget& parent) {
  Object& panel = tree.CreatePanel(parent, "current-screen-dialog");
  Object& dialog = tree.Create<Object>(panel, "dialog");
  dialog.SetActive(false);
  Text& text = tree.Create<Text>(dialog, "dialog-text");
  Button& ok = tree.Create<Button>(dialog, "ok-button");
  return CurrentScreenDialog::Widgets{panel, dialog, text, ok};
}

}  // namespace tycoon
