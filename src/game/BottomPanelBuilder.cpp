/*
 * Creates the scene background and the two-button bottom panel on the widget tree, then gathers
 * their references into one Widgets value. BuildBackground is a step of its own because its image
 * has to exist before Build, which only passes it on.
 */
#include "game/BottomPanelBuilder.h"

namespace tycoon {

Image& BottomPanelBuilder::BuildBackground(WidgetTree& tree, Widget& parent,
                                           const ScreenPictures::BottomPanel& pictures) {
  Image& background = tree.CreatePanel<Image>(parent, "background");
  background.SetPicture(pictures.assetsBackground);
  return background;
}

BottomPanelUi::Widgets BottomPanelBuilder::Build(WidgetTree& tree, Widget& parent,
                                                 Widget& assetsScreen, Widget& investorsScreen,
                                                 Image& background,
                                                 const ScreenPictures::BottomPanel& pictures) {
  Object& panel = tree.CreatePanel(parent, "bottom-panel");
  Button& assets = tree.Create<Button>(panel, "assets-button");
  Image& assetsImage = tree.Create<Image>(assets, "assets-image");
  Button& investors = tree.Create<Button>(panel, "investors-button");
  Image& investorsImage = tree.Create<Image>(investors, "investors-image");
  // The pictures, the selected flags and the screens' active flags all state the same choice,
  // Assets first, so they have to change together.
  assetsImage.SetPicture(pictures.selected);
  investorsImage.SetPicture(pictures.unselected);
  assets.SetSelected(true);
  investors.SetSelected(false);
  assetsScreen.SetActive(true);
  investorsScreen.SetActive(false);
  // Filled by position: swapping the two buttons, the two screens or the pictures would still
  // compile.
  return BottomPanelUi::Widgets{panel,          assets,      investors,      assetsScreen,
                                investorsScreen, assetsImage, investorsImage, background};
}

}  // namespace tycoon
