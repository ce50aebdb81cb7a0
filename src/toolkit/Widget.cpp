#include "toolkit/Widget.h"

#include "toolkit/WidgetTree.h"

namespace tycoon {

Widget* Widget::FirstChild(WidgetKind kind) const {
  for (Widget* child : _children) {
    if (child->Kind() == kind) return child;
  }
  return nullptr;
}

void Widget::SetActive(bool active) {
  if (_active == active) return;
  Changing(WidgetProperty::Active);
  _active = active;
  UpdateHierarchy();
}

void Widget::SetBlocksPressesBeneath(bool blocks) {
  if (_blocksPressesBeneath == blocks || _tree == nullptr) return;
  _blocksPressesBeneath = blocks;
  _tree->BlockerChanged(*this);
}

bool Widget::PressGetsThrough() const { return _tree == nullptr || _tree->Reaches(*this); }

bool Widget::IsWithin(const Widget& ancestor) const {
  for (const Widget* w = this; w != nullptr; w = w->_parent) {
    if (w == &ancestor) return true;
  }
  return false;
}

void Widget::SetPosition(const Vector3& position) {
  if (_position == position) return;
  Changing(WidgetProperty::Position);
  _position = position;
}

void Widget::SetScale(const Vector3& scale) {
  if (_scale == scale) return;
  Changing(WidgetProperty::Scale);
  _scale = scale;
}

WidgetChange::Value Widget::PropertyValue(WidgetProperty property) const {
  switch (property) {
    case WidgetProperty::Active: return _active;
    case WidgetProperty::Position: return _position;
    case WidgetProperty::Scale: return _scale;
    default: return std::monostate{};
  }
}

void Widget::Changing(WidgetProperty property) {
  if (_tree == nullptr || _serial == 0 || _destroyed) return;  // the root is never reported
  const std::uint32_t bit = 1u << static_cast<unsigned>(property);
  if ((_dirty & bit) != 0) return;
  _dirty |= bit;
  // The value the renderer has, so that one changed and changed back within a frame is not
  // reported at all. A widget not reported yet goes out whole anyway.
  if (!_createdUnreported) _reported.emplace_back(property, PropertyValue(property));
  _tree->Listed(*this);
}

void Widget::UpdateHierarchy() {
  // Every state first, then the listeners, so that a view told it is visible sees its children
  // as they are.
  std::vector<std::shared_ptr<Widget>> changed;
  CollectHierarchyChanges(changed);
  if (_tree == nullptr || !_tree->VisibilityAnnounced()) return;
  for (const auto& widget : changed) {
    if (!widget->_destroyed) widget->AnnounceVisibility();
  }
}

void Widget::CollectHierarchyChanges(std::vector<std::shared_ptr<Widget>>& changed) {
  const bool now = _active && (_parent == nullptr || _parent->_activeInHierarchy);
  if (now == _activeInHierarchy) return;
  _activeInHierarchy = now;
  changed.push_back(shared_from_this());
  for (Widget* child : _children) child->CollectHierarchyChanges(changed);
}

void Widget::AnnounceVisibility() {
  // A listener may flip the widget again before its turn comes; it is then told only what it
  // is now, and never the same thing twice in a row.
  if (_announcedVisible == _activeInHierarchy) return;
  _announcedVisible = _activeInHierarchy;
  VisibilityChanged.Raise(_activeInHierarchy);
}

}  // namespace tycoon
