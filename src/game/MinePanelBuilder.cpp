/*
 * Stamps one mine's panel: a closed layout and an opened layout side by side under it, each with
 * its own texts and buttons. The save id makes the panel's id distinct, and the tutorial hints are
 * added on request. What the mine's view must change is returned as references and pointers;
 * neither layout is hidden here, so choosing between them is left to the code that receives the
 * widgets.
 */
#include "game/MinePanelBuilder.h"

#include <string>

namespace tycoon {

MineUi::Widgets MinePanelBuilder::Build(WidgetTree& tree, Widget& parent, std::int32_t saveId,
                                        bool withTutorialArrows) {
  // The save id is passed as the instance: 12 gives the panel "mine-12". Two calls with one save
  // id would ask for the same panel id.
  Object& panel = tree.CreatePanel(parent, "mine", std::to_string(saveId));
  Object& closed = tree.Create<Object>(panel, "closed-ui");
  Text& nameText = tree.Create<Text>(closed, "name-text");
  Text& costText = tree.Create<Text>(closed, "cost-text");
  Button& openButton = tree.Create<Button>(closed, "open-button");
  Image& openButtonImage = tree.Create<Image>(openButton, "open-button-image");
  Text& openAffordText = tree.Create<Text>(closed, "open-afford-text");

  Object& opened = tree.Create<Object>(panel, "opened-ui");
  Text& mineNameText = tree.Create<Text>(opened, "mine-name-text");
  Text& levelText = tree.Create<Text>(opened, "level-text");
  Button& levelButton = tree.Create<Button>(opened, "level-button");
  Image& levelButtonImage = tree.Create<Image>(levelButton, "level-button-image");
  Text& levelCountText = tree.Create<Text>(levelButton, "level-count-text");
  // Hidden from the start, since a press that buys a single level shows no count.
  levelCountText.SetActive(false);
  Text& levelAffordText = tree.Create<Text>(opened, "level-afford-text");
  Text& levelPaybackText = tree.Create<Text>(opened, "level-payback-text");
  Text& incomeRateText = tree.Create<Text>(opened, "income-rate-text");
  Text& upgradeText = tree.Create<Text>(opened, "upgrade-text");
  Text& incomeText = tree.Create<Text>(opened, "income-text");
  Button& clickButton = tree.Create<Button>(opened, "click-button");
  Image& clickButtonImage = tree.Create<Image>(clickButton, "click-button-image");
  Text& timeText = tree.Create<Text>(opened, "time-text");
  Object& progressManual = tree.Create<Object>(opened, "progress-manual");
  Object& progressAutomate = tree.Create<Object>(opened, "progress-automate");
  Button& managerButton = tree.Create<Button>(opened, "manager-button");
  // The manager, insider and optimizer pictures are created for the page alone; no reference to
  // them is handed back.
  tree.Create<Image>(managerButton, "manager-image");
  Button& insiderButton = tree.Create<Button>(opened, "insider-button");
  tree.Create<Image>(insiderButton, "insider-image");
  Button& optimizerButton = tree.Create<Button>(opened, "optimizer-button");
  tree.Create<Image>(optimizerButton, "optimizer-image");

  // Value-initialised, so for a mine without hints all six entries stay null, and whoever reads
  // them must check.
  std::array<Widget*, 6> arrows{};
  if (withTutorialArrows) {
    // The first hint points at the open button, the others into the open layout.
    for (std::size_t step = 1; step <= arrows.size(); ++step) {
      // Step 1 goes under the closed layout, steps 2 to 6 under the opened one. Step 3, for
      // example, becomes "arrow-step-3" there and is kept in arrows[2].
      Widget& layout = step == 1 ? static_cast<Widget&>(closed) : opened;
      Object& arrow = tree.Create<Object>(layout, "arrow-step-" + std::to_string(step));
      arrow.SetActive(false);
      arrows[step - 1] = &arrow;
    }
  }

  // Filled by position, in another order than the widgets are created. Several neighbours share a
  // type, so a swapped pair would compile and bind the wrong widget.
  MineUi::Widgets widgets{panel,       closed,          opened,          costText,
                          openButton,  openButtonImage, nameText,        mineNameText,
                          levelText,   levelButton,     levelButtonImage, insiderButton,
                          optimizerButton, managerButton, clickButton,   clickButtonImage,
                          incomeText,  upgradeText,     timeText,        progressManual,
                          progressAutomate, arrows};
  // These five are pointers set by name after the positional part, so they do not shift its order.
  widgets.levelCountText = &levelCountText;
  widgets.levelAffordText = &levelAffordText;
  widgets.levelPaybackText = &levelPaybackText;
  widgets.openAffordText = &openAffordText;
  widgets.incomeRateText = &incomeRateText;
  return widgets;
}

}  // namespace tycoon
