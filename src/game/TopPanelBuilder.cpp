#include "game/TopPanelBuilder.h"

namespace tycoon {

TopPanel::Widgets TopPanelBuilder::Build(WidgetTree& tree, Widget& parent) {
  return Fill(tree, tree.CreatePanel(parent, "top-panel"));
}

TopPanel::Widgets TopPanelBuilder::Fill(WidgetTree& tree, Object& panel) {
  Text& money = tree.Create<Text>(panel, "money-text");
  Text& gold = tree.Create<Text>(panel, "gold-text");
  Text& investors = tree.Create<Text>(panel, "investors-text");
  return TopPanel::Widgets{panel, money, gold, investors};
}

}  // namespace tycoon
