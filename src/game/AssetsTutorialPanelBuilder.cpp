/*
 * Builds the tutorial hint with its parts hidden but its panel active, so a step only has to show
 * the pieces it needs.
 */
#include "game/AssetsTutorialPanelBuilder.h"

namespace tycoon {

AssetsTutorialPanel::Widgets AssetsTutorialPanelBuilder::Build(WidgetTree& tree,
                                                               Widget& assetsScreen) {
  Object& view = tree.CreatePanel(assetsScreen, "assets-tutorial-panel");
  Object& dialog = tree.Create<Object>(view, "dialog");
  Text& text = tree.Create<Text>(dialog, "dialog-text");
  Object& arrow8 = tree.Create<Object>(view, "arrow-step-8");
  Object& arrow10 = tree.Create<Object>(view, "arrow-step-10");
  for (Widget* hidden : {static_cast<Widget*>(&dialog), static_cast<Widget*>(&arrow8),
                         static_cast<Widget*>(&arrow10)}) {
    // The text needs no call of its own, being inside the dialog.
    hidden->SetActive(false);
  }
  // Filled by position: both arrows have the same type, so swapping them would still compile.
  return {view, dialog, text, arrow8, arrow10};
}

}  // namespace tycoon
