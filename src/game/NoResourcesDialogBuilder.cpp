/*
 * Builds the dialog shown when a purchase cannot be paid for. The panel stays active and only its
 * child dialog starts hidden, with the gold picture set once here from the given pictures.
 */
#include "game/NoResourcesDialogBuilder.h"

namespace tycoon {

NoResourcesUI::Widgets NoResourcesDialogBuilder::Build(
    WidgetTree& tree, Widget& parent, const ScreenPictures::ShortageDialog& pictures) {
  Object& panel = tree.CreatePanel(parent, "no-resources-dialog");
  Object& dialog = tree.Create<Object>(panel, "dialog");
  dialog.SetActive(false);
  Text& money = tree.Create<Text>(dialog, "value-money-text");
  Text& gold = tree.Create<Text>(dialog, "value-crystal-text");
  Image& icon = tree.Create<Image>(dialog, "crystal-icon");
  icon.SetPicture(pictures.goldIcon);
  Button& ok = tree.Create<Button>(dialog, "ok-button");
  Text& afford = tree.Create<Text>(dialog, "afford-text");
  NoResourcesUI::Widgets widgets{panel, dialog, ok, money, gold, icon};
  // Set by name as a pointer, apart from the positional references above.
  widgets.affordText = &afford;
  return widgets;
}

}  // namespace tycoon
