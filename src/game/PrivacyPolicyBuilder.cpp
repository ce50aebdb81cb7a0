/*
 * Builds the consent dialog, inactive at first, and returns it with its three buttons.
 */
#include "game/PrivacyPolicyBuilder.h"

namespace tycoon {

PrivacyPolicy::Widgets PrivacyPolicyBuilder::Build(WidgetTree& tree, Widget& parent) {
  Object& panel = tree.CreatePanel(parent, "privacy-policy");
  Object& dialog = tree.Create<Object>(panel, "dialog");
  dialog.SetActive(false);
  // Braced initialisers run in order, so the buttons are created as listed: privacy, terms,
  // accept.
  return PrivacyPolicy::Widgets{
      .dialog = dialog,
      .privacyPolicyButton = tree.Create<Button>(dialog, "privacy-button"),
      .termsButton = tree.Create<Button>(dialog, "terms-button"),
      .acceptButton = tree.Create<Button>(dialog, "accept-button"),
  };
}

}  // namespace tycoon
