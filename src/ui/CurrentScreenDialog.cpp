/*
 * Opens a small dialog with the name of the screen that DialogController reports, and closes it on
 * OK. The outer object stays active and carries the subscriptions, while only its child dialog is
 * switched on and off; were the listener the dialog itself, it could not hear the event that opens
 * it.
 */
#include "ui/CurrentScreenDialog.h"

#include "toolkit/StringLocalizer.h"

namespace tycoon {

CurrentScreenDialog::Widgets CurrentScreenDialog::Build(WidgetTree& tree, Widget& parent) {
  Object& panel = tree.CreatePanel(parent, "current-screen-dialog");
  Object& dialog = tree.Create<Object>(panel, "dialog");
  dialog.SetActive(false);
  // While open, the dialog keeps presses from reaching what lies beneath it.
  dialog.SetBlocksPressesBeneath(true);
  Text& text = tree.Create<Text>(dialog, "dialog-text");
  Button& ok = tree.Create<Button>(dialog, "ok-button");
  return CurrentScreenDialog::Widgets{panel, dialog, text, ok};
}

CurrentScreenDialog::CurrentScreenDialog(Widgets widgets, DialogController& dialogController,
                                         StringLocalizer& localizer)
    : _widgets(widgets), _dialogController(dialogController), _localizer(localizer) {
  _lifetime.Add(_widgets.object.VisibilityChanged,
                [this](bool visible) { OnVisibilityChanged(visible); });
}

std::string_view CurrentScreenDialog::KeyFor(DialogController::CurrentScreenEnum screen) {
  using Screen = DialogController::CurrentScreenEnum;
  switch (screen) {
    case Screen::AssetScreen:
      return AssetScreenKey;
    case Screen::InvestorsScreen:
      return InvestorsScreenKey;
    case Screen::CoinsScreen:
      return CoinsScreenKey;
    case Screen::NftScreen:
      return NftScreenKey;
    case Screen::IcoScreen:
      return IcoScreenKey;
    case Screen::BusinessScreen:
      return BusinessScreenKey;
  }
  // Reached only by a value outside the cases above, such as a number cast to the enum; ShowDialog
  // tests for this empty key.
  return {};
}

void CurrentScreenDialog::OnVisibilityChanged(bool visible) {
  // Only the subscriptions go; the dialog's own active state is left alone, so one left open is
  // still open when the object is shown again.
  _whileVisible.Clear();
  if (!visible) return;
  _whileVisible.Add(_dialogController.CurrentScreenDialogEvent,
                    [this](DialogController::CurrentScreenEnum screen) { ShowDialog(screen); });
  _whileVisible.Add(_widgets.okButton.Pressed, [this] { CloseDialog(); });
}

void CurrentScreenDialog::ShowDialog(DialogController::CurrentScreenEnum screen) {
  _widgets.dialog.SetActive(true);
  const std::string_view key = KeyFor(screen);
  // A value that names no screen shows the empty text; there is no key to look up.
  if (key.empty()) {
    _widgets.dialogText.SetText("");
  } else {
    _localizer.SetStringByKey(key, _widgets.dialogText);
  }
}

// The old text may stay, since ShowDialog sets it anew each time.
void CurrentScreenDialog::CloseDialog() { _widgets.dialog.SetActive(false); }

}  // namespace tycoon
