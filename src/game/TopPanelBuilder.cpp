/*
 * Creates the panel under the given parent first, because the four texts are created as its
 * children, then returns them all, the income rate by address.
 */
#include "game/TopPanelBuilder.h"

namespace tycoon {

TopPanel::Widgets TopPanelBuilder::Build(WidgetTree& tree, Widget& parent) {
  Object& panel = tree.CreatePanel(parent, "top-panel");
  Text& money = tree.Create<Text>(panel, "money-text");
  Text& gold = tree.Create<Text>(panel, "gold-text");
  Text& investors = tree.Create<Text>(panel, "investors-text");
  Text& incomeRate = tree.Create<Text>(panel, "income-rate-text");
  return TopPanel::Widgets{panel, money, gold, investors, &incomeRate};
}

}  // namespace tycoon
