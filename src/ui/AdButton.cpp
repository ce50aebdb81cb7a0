/*
 * Switches a video button and dims the group directly around it in one call.
 */
#include "ui/AdButton.h"

namespace tycoon {

Group* AdButton::GroupOf(Button& button) {
  Widget* parent = button.Parent();
  // Only the direct parent counts, and this kind check is what makes the static_cast below valid.
  if (parent == nullptr || parent->Kind() != WidgetKind::Group) return nullptr;
  return static_cast<Group*>(parent);
}

void AdButton::SetEnabled(Button& button, Group* group, bool enabled, float disabledAlpha) {
  button.SetEnabled(enabled);
  button.SetInteractable(enabled);
  if (group != nullptr) group->SetAlpha(enabled ? 1.0f : disabledAlpha);
}

}  // namespace tycoon
