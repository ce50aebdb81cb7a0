/*
 * Builds the widgets of a staff hire dialog and hands them back as one set. The same layout serves
 * whichever panel name is passed, and withMultiplier decides whether the extra text is made. Parts
 * that depend on a later state, such as the ok button and the ad icon, are created along with the
 * rest but switched off.
 */
#include "game/StaffDialogBuilder.h"

namespace tycoon {

StaffDialogWidgets StaffDialogBuilder::Build(WidgetTree& tree, Widget& parent,
                                             std::string_view panelName, bool withMultiplier) {
  Object& view = tree.CreatePanel(parent, panelName);
  Object& dialog = tree.Create<Object>(view, "dialog");
  dialog.SetActive(false);
  Image& staffImage = tree.Create<Image>(dialog, "staff-image");
  Text& nameText = tree.Create<Text>(dialog, "name-text");
  // Stays null without the multiplier, so users of the result must check it before use.
  Text* multiplierText = nullptr;
  if (withMultiplier) {
    multiplierText = &tree.Create<Text>(dialog, "multiplier-text");
  }
  Group& buyGroup = tree.Create<Group>(dialog, "buy-group");
  Button& buyButton = tree.Create<Button>(buyGroup, "buy-button");
  Text& priceText = tree.Create<Text>(buyButton, "price-text");
  Image& currencyIcon = tree.Create<Image>(buyButton, "currency-icon");
  Image& adIcon = tree.Create<Image>(buyButton, "ad-icon");
  adIcon.SetActive(false);
  Button& okButton = tree.Create<Button>(dialog, "ok-button");
  okButton.SetActive(false);
  Button& closeButton = tree.Create<Button>(dialog, "close-button");
  Object& loading = tree.Create<Object>(dialog, "loading-ad-status");
  loading.SetActive(false);
  Object& arrow = tree.Create<Object>(dialog, "tutorial-arrow");
  arrow.SetActive(false);
  // The values go by position, and several share a type: swapping closeButton and okButton here
  // would still compile and put the wrong button in each place.
  return StaffDialogWidgets{
      view,      dialog,   staffImage, nameText,     closeButton, buyButton, okButton,
      priceText, loading,  multiplierText, currencyIcon, adIcon,   arrow};
}

}  // namespace tycoon
