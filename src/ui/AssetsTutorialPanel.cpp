#include "ui/AssetsTutorialPanel.h"

#include "toolkit/StringLocalizer.h"
#include "toolkit/WidgetTree.h"
#include "ui/model/TutorialStateMachine.h"

namespace tycoon {

AssetsTutorialPanel::AssetsTutorialPanel(const Widgets& widgets,
                                         TutorialStateMachine& tutorialStateMachine,
                                         StringLocalizer& localizer)
    : _w(widgets), _tutorialStateMachine(tutorialStateMachine), _localizer(localizer) {
  _visibility.Add(_w.view.VisibilityChanged, [this](bool visible) { OnVisibilityChanged(visible); });
  if (_w.view.Tree().VisibilityAnnounced() && _w.view.ActiveInHierarchy()) OnVisibilityChanged(true);
}

void AssetsTutorialPanel::OnVisibilityChanged(bool visible) {
  _whileVisible.Clear();
  if (!visible) return;
  _whileVisible.Add(_tutorialStateMachine.TutorialLevelChanged,
                    [this](std::int32_t level) { OnTutorialLevelChanged(level); });
  _tutorialStateMachine.RefreshEvents();
}

void AssetsTutorialPanel::OnTutorialLevelChanged(std::int32_t level) {
  if (level == 8) {
    _w._dialog.SetActive(true);
    _w._arrowStep8.SetActive(true);
    _w._arrowStep10.SetActive(false);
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
