/*
 * Shows the hint text and arrow that fit the current tutorial level. The view's object listens for
 * levels only while it is visible, and each showing asks the tutorial to refresh, so a level
 * passed while hidden is caught up with. OnTutorialLevelChanged sets the dialog and both arrows on
 * every call, so the result never depends on the level before.
 */
#include "ui/AssetsTutorialPanel.h"

#include "toolkit/StringLocalizer.h"
#include "toolkit/WidgetTree.h"
#include "ui/model/TutorialStateMachine.h"

namespace tycoon {

AssetsTutorialPanel::Widgets AssetsTutorialPanel::Build(WidgetTree& tree, Widget& assetsScreen) {
  Object& view = tree.CreatePanel(assetsScreen, "assets-tutorial-panel");
  Object& dialog = tree.Create<Object>(view, "dialog");
  Text& text = tree.Create<Text>(dialog, "dialog-text");
  Object& arrow8 = tree.Create<Object>(view, "arrow-step-8");
  Object& arrow10 = tree.Create<Object>(view, "arrow-step-10");
  for (Widget* hidden : {static_cast<Widget*>(&dialog), static_cast<Widget*>(&arrow8),
                         static_cast<Widget*>(&arrow10)}) {
    hidden->SetActive(false);
  }
  return {view, dialog, text, arrow8, arrow10};
}

AssetsTutorialPanel::AssetsTutorialPanel(const Widgets& widgets,
                                         TutorialStateMachine& tutorialStateMachine,
                                         StringLocalizer& localizer)
    : _w(widgets), _tutorialStateMachine(tutorialStateMachine), _localizer(localizer) {
  _visibility.Add(_w.view.VisibilityChanged, [this](bool visible) { OnVisibilityChanged(visible); });
  // If the tree has already announced visibility, the event for the present state may be past, so
  // a view made late runs the handler itself.
  if (_w.view.Tree().VisibilityAnnounced() && _w.view.ActiveInHierarchy()) OnVisibilityChanged(true);
}

void AssetsTutorialPanel::OnVisibilityChanged(bool visible) {
  _whileVisible.Clear();
  if (!visible) return;
  _whileVisible.Add(_tutorialStateMachine.TutorialLevelChanged,
                    [this](std::int32_t level) { OnTutorialLevelChanged(level); });
  // The handler must be subscribed by now, or it would miss a level announced here.
  _tutorialStateMachine.RefreshEvents();
}

void AssetsTutorialPanel::OnTutorialLevelChanged(std::int32_t level) {
  if (level == 8) {
    _w._dialog.SetActive(true);
    _w._arrowStep8.SetActive(true);
    _w._arrowStep10.SetActive(false);
    // The same text widget serves both steps, so each branch sets its own key.
    _localizer.SetStringByKey(TutorialLevel8Key, _w._dialogText);
  } else if (level == 10) {
    _w._dialog.SetActive(true);
    _w._arrowStep8.SetActive(false);
    _w._arrowStep10.SetActive(true);
    _localizer.SetStringByKey(TutorialLevel10Key, _w._dialogText);
  } else {
    _w._dialog.SetActive(false);
    _w._arrowStep8.SetActive(false);
    _w._arrowStep10.SetActive(false);
  }
}

}  // namespace tycoon
