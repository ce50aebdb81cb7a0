/*
 * Builds the ad panel's widget tree in its resting state and returns references to the parts the
 * view drives. The gold and future buttons share one helper, while the accelerator is built by
 * hand because its loading picture, status and time are arranged differently. Once all three
 * buttons exist, they are switched off and their groups dimmed together, so the panel offers
 * nothing before its first update.
 */
#include "game/AdvertisingPanelBuilder.h"

namespace tycoon {
namespace {

struct BadgedButton {
  Button& button;
  Image& statusImage;
  Text& statusText;
};

// Ids are made from the name, so "gold" gives gold-group, gold-button and so on; a name must be
// used only once per panel. The group is not returned, but it can still be reached as the button's
// parent.
BadgedButton MakeBadgedButton(WidgetTree& tree, Widget& panel, StringLocalizer& localizer,
                              const std::string& name, std::string_view labelKey) {
  Group& group = tree.Create<Group>(panel, name + "-group");
  Button& button = tree.Create<Button>(group, name + "-button");
  Text& label = tree.Create<Text>(button, name + "-label");
  localizer.SetStringByKey(labelKey, label);
  Image& statusImage = tree.Create<Image>(button, name + "-status-image");
  statusImage.SetPicture("ui/ad-badge");
  statusImage.SetActive(false);
  Text& statusText = tree.Create<Text>(statusImage, name + "-status-text");
  return BadgedButton{button, statusImage, statusText};
}

}  // namespace

AdvertisingPanelUi::Widgets AdvertisingPanelBuilder::Build(WidgetTree& tree, Widget& parent,
                                                           StringLocalizer& localizer) {
  Object& panel = tree.CreatePanel(parent, "ad-panel");
  BadgedButton gold = MakeBadgedButton(tree, panel, localizer, "gold", "gold_ad_key");
  BadgedButton future = MakeBadgedButton(tree, panel, localizer, "future", "future_ad_key");

  Group& acceleratorGroup = tree.Create<Group>(panel, "accelerator-group");
  Button& accelerator = tree.Create<Button>(acceleratorGroup, "accelerator-button");
  // Gets no localized string here, unlike the other two labels, because its text changes with the
  // step.
  Text& acceleratorLabel = tree.Create<Text>(accelerator, "accelerator-label");
  Image& acceleratorLoading = tree.Create<Image>(accelerator, "accelerator-loading");
  acceleratorLoading.SetPicture("ui/ad-loading");
  // Hidden until a load status shows it: at the maximum step no load status touches it.
  acceleratorLoading.SetActive(false);
  Image& status = tree.Create<Image>(panel, "accelerator-status");
  status.SetPicture("ui/accelerator-on");
  Object& timeHolder = tree.Create<Object>(panel, "accelerator-time");
  Text& time = tree.Create<Text>(timeHolder, "accelerator-time-text");
  status.SetActive(false);
  timeHolder.SetActive(false);

  // Off until the coordinator's first tick says a video is ready.
  for (Button* button : {&gold.button, &future.button, &accelerator}) {
    button->SetEnabled(false);
    button->SetInteractable(false);
  }
  // The casts rely on MakeBadgedButton placing each button directly in its Group. With another
  // widget in between, the cast would give null and SetAlpha would be called through it.
  for (Group* group : {dynamic_cast<Group*>(gold.button.Parent()),
                       dynamic_cast<Group*>(future.button.Parent()), &acceleratorGroup}) {
    group->SetAlpha(AdvertisingPanelUi::DisabledAlpha);
  }

  // Designated initializers must follow the order in which Widgets declares its members. Note that
  // acceleratorAdButtonStatusText takes the loading picture, not a text.
  return AdvertisingPanelUi::Widgets{
      .view = panel,
      .goldAdButton = gold.button,
      .goldAdButtonStatusImage = gold.statusImage,
      .goldAdButtonStatusText = gold.statusText,
      .futureAdButton = future.button,
      .futureAdButtonStatusImage = future.statusImage,
      .futureAdButtonStatusText = future.statusText,
      .acceleratorAdButton = accelerator,
      .acceleratorAdButtonStatusText = acceleratorLoading,
      .acceleratorStatusObject = status,
      .acceleratorStatusTimeObject = timeHolder,
      .acceleratorStatusTime = time,
      .acceleratorAdButtonText = acceleratorLabel,
  };
}

}  // namespace tycoon
