/*
 * Builds the dialog's window under a view that stays active, gives the fixed texts to the
 * localizer by key, and returns the widgets the dialog's code works with. The window and the
 * loading picture start hidden, each by its own flag.
 */
#include "game/FutureIncomeDialogBuilder.h"

namespace tycoon {

FutureIncomeUi::Widgets FutureIncomeDialogBuilder::Build(WidgetTree& tree, Widget& parent,
                                                         StringLocalizer& localizer) {
  Object& view = tree.CreatePanel(parent, "future-income-dialog");
  Object& window = tree.Create<Object>(view, "window");
  window.SetActive(false);
  // Creates a text and ties it to its key in one step. The explicit Text& return type hands back
  // the tree's own widget, which the two explanation texts need below; the other labels ignore it.
  auto label = [&](Widget& under, const char* name, std::string_view key) -> Text& {
    Text& text = tree.Create<Text>(under, name);
    localizer.SetStringByKey(key, text);
    return text;
  };
  label(window, "title", "future_income_title_key");
  // Made without a key, unlike the labels, because it shows an amount and not a fixed text.
  Text& amount = tree.Create<Text>(window, "amount-text");
  Text& positive = label(window, "positive-text", "future_income_positive_key");
  Text& negative = label(window, "negative-text", "future_income_negative_key");
  Group& videoGroup = tree.Create<Group>(window, "video-group");
  Button& video = tree.Create<Button>(videoGroup, "video-button");
  label(video, "video-label", "future_income_video_key");
  Image& loading = tree.Create<Image>(window, "loading");
  loading.SetPicture("ui/ad-loading");
  loading.SetActive(false);
  Button& ok = tree.Create<Button>(window, "ok-button");
  label(ok, "ok-label", "future_income_ok_key");
  Button& close = tree.Create<Button>(window, "close-button");
  label(close, "close-label", "future_income_close_key");

  return FutureIncomeUi::Widgets{
      .view = view,
      .futureIncomeDialog = window,
      .loadingAdStatus = loading,
      .closeDialogButton = close,
      .getFutureByAdButton = video,
      .futureIncomeText = amount,
      .positiveExplanationText = positive,
      .negativeExplanationText = negative,
      .okButton = ok,
  };
}

}  // namespace tycoon
