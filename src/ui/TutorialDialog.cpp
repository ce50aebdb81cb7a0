/*
 * Turns the tutorial's current level into a localized hint, or hides the hint. While the view is
 * visible it listens for level changes, and each one selects a string key that the localizer
 * applies to the text.
 */
#include "ui/TutorialDialog.h"

#include "toolkit/StringLocalizer.h"
#include "toolkit/WidgetTree.h"
#include "ui/model/TutorialStateMachine.h"

namespace tycoon {

TutorialDialog::Widgets TutorialDialog::Build(WidgetTree& tree, Widget& parent) {
  Object& view = tree.CreatePanel(parent, "tutorial-dialog");
  Object& dialog = tree.Create<Object>(view, "dialog");
  Text& text = tree.Create<Text>(dialog, "dialog-text");
  // Level 1 shows no hint: nothing flashes up before the tutorial has published its level.
  dialog.SetActive(false);
  return {view, dialog, text};
}

TutorialDialog::TutorialDialog(const Widgets& widgets, TutorialStateMachine& tutorialStateMachine,
                               StringLocalizer& localizer)
    : _w(widgets), _tutorialStateMachine(tutorialStateMachine), _localizer(localizer) {
  _visibility.Add(_w.view.VisibilityChanged, [this](bool visible) { OnVisibilityChanged(visible); });
  // Covers a view that was already visible before this object began to listen, for which no
  // announcement would come.
  if (_w.view.Tree().VisibilityAnnounced() && _w.view.ActiveInHierarchy()) OnVisibilityChanged(true);
}

void TutorialDialog::OnVisibilityChanged(bool visible) {
  _whileVisible.Clear();
  if (!visible) return;
  _whileVisible.Add(_tutorialStateMachine.TutorialLevelChanged,
                    [this](std::int32_t level) { OnTutorialLevelChanged(level); });
  // Asked for after subscribing, so that a level raised by this call is received. It also makes up
  // for changes missed while the view was hidden.
  _tutorialStateMachine.RefreshEvents();
}

void TutorialDialog::OnTutorialLevelChanged(std::int32_t level) {
  std::string_view key;
  switch (level) {
    case 2: key = TutorialLevel2Key; break;
    case 3: key = TutorialLevel3Key; break;
    case 4: key = TutorialLevel4Key; break;
    case 5: key = TutorialLevel5Key; break;
    case 6: key = TutorialLevel6Key; break;
    // Levels such as 1 or 7 have no key, so the method returns before the localizer is called.
    // Past the switch, key is always set.
    default:
      _w._dialog.SetActive(false);
      return;
  }
  _w._dialog.SetActive(true);
  _localizer.SetStringByKey(key, _w._dialogText);
}

}  // namespace tycoon
