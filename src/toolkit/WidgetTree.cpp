/*
 * Owns the widgets, finds them by id or serial, and batches their changes for the renderer. Adopt
 * gives a new widget its parent, id and serial; Listed puts a changed widget on the pending list,
 * and TakeChanges drains that list into Created, Changed and Destroyed entries. A serial is the
 * widget's index in _widgets, and destruction empties the slot without removing it, so the later
 * serials still fit. The id map, child lists and blocker list hold plain pointers, which have to
 * be dropped when a widget is destroyed.
 */
#include "toolkit/WidgetTree.h"

#include <stdexcept>

namespace tycoon {
namespace {

// "level-button" and "12" pass; "Level", "-a" and an empty name do not. The slash is refused too,
// which keeps it free as the separator in ids.
bool IsKebabName(std::string_view name) {
  if (name.empty() || name.front() == '-' || name.back() == '-') return false;
  for (char c : name) {
    const bool ok = (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-';
    if (!ok) return false;
  }
  return true;
}

}  // namespace

WidgetTree::WidgetTree() : _root(std::make_shared<Object>()) {
  _root->_tree = this;
  // Changing takes serial 0 as the mark of the root and records nothing for it, so the root must
  // be first in the list.
  _widgets.push_back(_root);  // serial 0
}

WidgetTree::~WidgetTree() = default;

// The parent, the id map and the widget list are touched only after the last check, so a refused
// widget leaves no trace in them.
void WidgetTree::Adopt(std::shared_ptr<Widget> widget, Widget& parent, std::string_view name,
                       std::string_view instance, bool panel) {
  if (parent._tree != this || parent._destroyed) {
    throw std::invalid_argument("widget '" + std::string(name) + "': parent is not in this tree");
  }
  if (!IsKebabName(name) || (!instance.empty() && !IsKebabName(instance))) {
    throw std::invalid_argument("widget name '" + std::string(name) + "' / instance '" +
                                std::string(instance) + "' is not lower-case kebab-case");
  }
  Widget& w = *widget;
  w._tree = this;
  w._parent = &parent;
  w._name = name;
  // Panel "mine" with instance "12" gets the id "mine-12", and a "level-button" inside it
  // "mine-12/level-button".
  if (panel) {
    w._scope = &w;
    w._templateName = name;
    w._instance = instance;
    w._id = instance.empty() ? std::string(name) : std::string(name) + "-" + std::string(instance);
  } else {
    // The id builds on the panel and not on the direct parent, so one name used twice in a panel
    // clashes even under different parents.
    Widget* scope = parent._scope;  // null under the root
    w._scope = scope;
    if (scope != nullptr) {
      w._templateName = scope->_templateName;
      w._instance = scope->_instance;
      w._id = scope->_id + "/" + std::string(name);
    } else {
      w._id = name;
    }
  }
  // A panel "mine-12" without an instance and a panel "mine" with instance "12" make the same id;
  // the second is refused here.
  if (_byId.count(w._id) != 0) {
    throw std::invalid_argument("widget id '" + w._id + "' already exists");
  }
  w._serial = static_cast<std::uint32_t>(_widgets.size());
  w._activeInHierarchy = parent._activeInHierarchy;
  // Made after the announcement, it has nobody listening yet; it is told only what changes.
  w._announcedVisible = _announced && w._activeInHierarchy;
  // The renderer gets the whole state of a new widget.
  for (int p = 0; p < WidgetPropertyCount; ++p) {
    // A property that this kind lacks, or that has not been set, answers monostate and is left
    // out.
    if (!std::holds_alternative<std::monostate>(w.PropertyValue(static_cast<WidgetProperty>(p)))) {
      w._dirty |= 1u << p;
    }
  }
  w._createdUnreported = true;
  _byId.emplace(w._id, &w);
  parent._children.push_back(&w);
  _widgets.push_back(std::move(widget));
  Listed(w);
}

void WidgetTree::Listed(Widget& widget) {
  // One pending entry is enough, since the dirty bits gather the changes; TakeChanges clears the
  // flag.
  if (widget._listed) return;
  widget._listed = true;
  _changed.push_back(Pending{widget._serial, false});
}

void WidgetTree::BlockerChanged(Widget& widget) {
  // Removing first serves both cases: switching off ends here, and switching on cannot leave a
  // duplicate. The list stays sorted by serial, as Reaches needs: 5 goes between 3 and 9.
  std::erase(_blockers, &widget);
  if (!widget._blocksPressesBeneath) return;
  auto at = _blockers.begin();
  while (at != _blockers.end() && (*at)->_serial < widget._serial) ++at;
  _blockers.insert(at, &widget);
}

bool WidgetTree::Reaches(const Widget& widget) const {
  // The newest visible blocker alone decides. With dialogs 3 and 9 both visible, a button inside 3
  // but outside 9 is not reached until 9 is hidden.
  for (auto it = _blockers.rbegin(); it != _blockers.rend(); ++it) {
    if ((*it)->_activeInHierarchy) return widget.IsWithin(**it);
  }
  return true;
}

void WidgetTree::Destroy(Widget& widget) {
  if (&widget == _root.get()) throw std::invalid_argument("the root widget cannot be destroyed");
  if (widget._tree != this || widget._destroyed) return;
  // Unlink lets go of the tree's own pointer; this one keeps the widget alive until the function
  // ends.
  const std::shared_ptr<Widget> keep = widget.shared_from_this();
  // Hidden first, so that views drop what they hold.
  widget.SetActive(false);
  if (widget._destroyed) return;  // a listener destroyed it already
  if (Widget* parent = widget._parent) std::erase(parent->_children, &widget);
  // A widget the renderer has not been told of needs no Destroyed entry: its pending entry finds
  // an empty slot and is skipped.
  const bool reported = !widget._createdUnreported;
  Unlink(widget);
  // One entry stands for the whole subtree; the descendants get none of their own.
  if (reported) _changed.push_back(Pending{widget._serial, true});
}

// Leaves the parent's child list alone, because the call for the parent is looping over it;
// Destroy takes the top widget out of its list beforehand.
void WidgetTree::Unlink(Widget& widget) {
  for (Widget* child : widget._children) Unlink(*child);
  widget._children.clear();
  widget._destroyed = true;
  widget._parent = nullptr;
  if (widget._blocksPressesBeneath) std::erase(_blockers, &widget);
  _byId.erase(widget._id);
  // Kept last, because it may free the widget.
  _widgets[widget._serial].reset();
}

Widget* WidgetTree::Find(std::string_view id) const {
  auto it = _byId.find(std::string(id));
  return it == _byId.end() ? nullptr : it->second;
}

Widget& WidgetTree::GetAny(std::string_view id) const {
  Widget* widget = Find(id);
  if (widget == nullptr) throw std::out_of_range("no widget with id '" + std::string(id) + "'");
  return *widget;
}

void WidgetTree::ThrowWrongKind(const Widget& widget, const char* wanted) {
  throw std::logic_error("widget '" + widget.Id() + "' is a " + ToString(widget.Kind()) +
                         ", not a " + wanted);
}

bool WidgetTree::Press(std::string_view id) {
  Widget& widget = GetAny(id);
  if (auto* button = dynamic_cast<Button*>(&widget)) return button->Press();
  if (auto* toggle = dynamic_cast<Toggle*>(&widget)) return toggle->Press();
  ThrowWrongKind(widget, "button or toggle");
}

bool WidgetTree::PressBySerial(std::uint32_t serial) {
  Widget* widget = BySerial(serial);
  // dynamic_cast of a null pointer gives null, so a null widget falls through to false, as does
  // one of another kind. Press by id throws instead.
  if (auto* button = dynamic_cast<Button*>(widget)) return button->Press();
  if (auto* toggle = dynamic_cast<Toggle*>(widget)) return toggle->Press();
  return false;
}

void WidgetTree::AnnounceVisibility() {
  if (_announced) return;
  // Set before the loop, so that a change made by a listener is announced at once and a nested
  // call returns.
  _announced = true;
  // Serial order is creation order: parents before their children. A listener may create
  // widgets; those are not announced (nobody listens to them yet).
  const std::size_t count = _widgets.size();
  for (std::size_t serial = 1; serial < count; ++serial) {
    // A copy of the pointer, because a listener may destroy this widget or make _widgets grow and
    // move.
    std::shared_ptr<Widget> widget = _widgets[serial];
    if (widget) widget->AnnounceVisibility();
  }
}

void WidgetTree::TakeChanges(std::vector<WidgetChange>& out) {
  out.clear();
  std::vector<Pending> pending;
  pending.swap(_changed);
  for (const Pending& entry : pending) {
    if (entry.destroyed) {
      out.push_back(WidgetChange{WidgetChange::Kind::Destroyed, entry.serial, {}, {}});
      continue;
    }
    Widget* widget = _widgets[entry.serial].get();
    if (widget == nullptr) continue;  // destroyed since; its Destroyed entry follows if needed
    // Cleared so that the next change lists the widget again.
    widget->_listed = false;
    if (widget->_createdUnreported) {
      widget->_createdUnreported = false;
      WidgetCreation creation{widget->_kind,
                              widget->_id,
                              widget->_parent != nullptr ? widget->_parent->_serial : 0,
                              widget->_templateName,
                              widget->_instance,
                              widget->_name};
      out.push_back(WidgetChange{WidgetChange::Kind::Created, entry.serial, {}, std::move(creation)});
    }
    const std::uint32_t dirty = widget->_dirty;
    widget->_dirty = 0;
    for (int p = 0; p < WidgetPropertyCount; ++p) {
      if ((dirty & (1u << p)) == 0) continue;
      const auto property = static_cast<WidgetProperty>(p);
      WidgetChange::Value now = widget->PropertyValue(property);
      // Active going from true to false and back leaves a stored true equal to the current true,
      // so no entry is made. A new widget has no stored values, so its whole state goes out.
      bool same = false;
      for (const auto& [reported, value] : widget->_reported) {
        if (reported == property) same = value == now;
      }
      if (same) continue;  // changed and changed back since the last drain
      out.push_back(WidgetChange{WidgetChange::Kind::Changed, entry.serial, property, std::move(now)});
    }
    widget->_reported.clear();
  }
  // Reuse the list's storage next frame.
  pending.clear();
  // Swapped back only while the new list is empty, or its entries would be lost.
  if (_changed.empty()) _changed.swap(pending);
}

std::vector<WidgetChange> WidgetTree::TakeChanges() {
  std::vector<WidgetChange> out;
  TakeChanges(out);
  return out;
}

}  // namespace tycoon
