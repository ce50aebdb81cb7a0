/*
 * Builds the offline-income window, hidden at first, and ties its fixed labels to localized
 * strings. The amount, the three buttons and the loading picture go back to the view, which drives
 * them; the labels and the group around the video button stay with the tree.
 */
#include "game/OfflineIncomeDialogBuilder.h"

namespace tycoon {

OfflineIncomeUi::Widgets OfflineIncomeDialogBuilder::Build(WidgetTree& tree, Widget& parent,
                                                           StringLocalizer& localizer) {
  Object& view = tree.CreatePanel(parent, "offline-income-dialog");
  Object& window = tree.Create<Object>(view, "window");
  window.SetActive(false);
  // Creates a text and hands it to the localizer under its key in one step. The calls below ignore
  // the returned reference, since nothing else here changes those texts.
  auto label = [&](Widget& under, const char* name, std::string_view key) -> Text& {
    Text& text = tree.Create<Text>(under, name);
    localizer.SetStringByKey(key, text);
    return text;
  };
  label(window, "title", "offline_income_title_key");
  label(window, "explanation", "offline_income_explanation_key");
  Text& amount = tree.Create<Text>(window, "amount-text");
  Button& collect = tree.Create<Button>(window, "collect-button");
  label(collect, "collect-label", "offline_income_collect_key");
  Group& videoGroup = tree.Create<Group>(window, "video-group");
  Button& video = tree.Create<Button>(videoGroup, "video-button");
  label(video, "video-label", "offline_income_video_key");
  // A child of the window and not of the group, so it does not share the group's dimming.
  Image& loading = tree.Create<Image>(window, "loading");
  loading.SetPicture("ui/ad-loading");
  loading.SetActive(false);
  Button& gold = tree.Create<Button>(window, "gold-button");
  label(gold, "gold-label", "offline_income_gold_key");

  return OfflineIncomeUi::Widgets{
      .view = view,
      .offlineIncomeDialog = window,
      .closeDialogButton = collect,
      .increaseIncomeByAdButton = video,
      .increaseIncomeByGoldButton = gold,
      .loadingAdStatus = loading,
      .offlineIncomeText = amount,
  };
}

}  // namespace tycoon
