/*
 * Creates the investors screen as a panel with its texts, buttons, hints and purchase dialog, and
 * returns references to them for the screen's behaviour to drive. Hints and dialog start inactive.
 */
#include "game/InvestorsScreenBuilder.h"

#include <array>
#include <cstddef>
#include <string>

namespace tycoon {

InvestorsScreenUi::Widgets InvestorsScreenBuilder::Build(WidgetTree& tree, Widget& parent) {
  Object& screen = tree.CreatePanel(parent, "investors-screen");
  Text& before = tree.Create<Text>(screen, "before-value-text");
  Text& after = tree.Create<Text>(screen, "after-value-text");
  Text& money = tree.Create<Text>(screen, "money-text");
  Text& investors = tree.Create<Text>(screen, "investors-text");
  Button& show = tree.Create<Button>(screen, "show-dialog-button");
  std::array<Widget*, 3> arrows{};
  for (std::size_t i = 0; i < arrows.size(); ++i) {
    // Ids count from 1 while the array counts from 0: i = 0 makes "arrow-step8-1".
    arrows[i] = &tree.Create<Object>(screen, "arrow-step8-" + std::to_string(i + 1));
    arrows[i]->SetActive(false);
  }
  Object& dialog = tree.Create<Object>(screen, "dialog");
  dialog.SetActive(false);
  Button& free = tree.Create<Button>(dialog, "free-button");
  Button& gold = tree.Create<Button>(dialog, "buy-gold-button");
  Button& close = tree.Create<Button>(dialog, "close-dialog-button");
  // Filled by position: close stands before free and gold although it is created after them. All
  // three are Buttons, so a swap would still compile.
  return InvestorsScreenUi::Widgets{screen, before, after, money, investors, show,
                                    dialog, close,  free,  gold,  arrows};
}

}  // namespace tycoon
