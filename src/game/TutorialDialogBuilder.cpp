#include "game/TutorialDialogBuilder.h"

namespace tycoon {

TutorialDialog::Widgets TutorialDialogBuilder::Build(WidgetTree& tree, Widget& parent) {
  Object& view = tree.CreatePanel(parent, "tutorial-dialog");
  Object& dialog = tree.Create<Object>(view, "dialog");
  Text& text = tree.Create<Text>(dialog, "dialog-text");
  // Level 1 shows no hint: nothing flashes up before the tutorial has published its level.
  dialog.SetActive(false);
  return {view, dialog, text};
}

}  // namespace tycoon
