#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/Event.h"
#include "toolkit/WidgetChange.h"
#include "toolkit/WidgetValues.h"

namespace tycoon {

class WidgetTree;

// A node of the widget tree (see WidgetTree.h for how views use it): an object shown and hidden
// in a hierarchy, with a position and a scale. Created only by its tree, which owns it.
class Widget : public std::enable_shared_from_this<Widget> {
 public:
  virtual ~Widget() = default;
  Widget(const Widget&) = delete;
  Widget& operator=(const Widget&) = delete;

  WidgetKind Kind() const { return _kind; }
  std::uint32_t Serial() const { return _serial; }
  const std::string& Id() const { return _id; }
  // The panel it belongs to: its page template ("mine") and instance ("12", or empty).
  const std::string& TemplateName() const { return _templateName; }
  const std::string& Instance() const { return _instance; }
  // Its id within the panel ("level-button"); a panel's own name is its template name.
  const std::string& Name() const { return _name; }
  Widget* Parent() const { return _parent; }
  const std::vector<Widget*>& Children() const { return _children; }
  // The first child of that kind, in creation order, or null.
  Widget* FirstChild(WidgetKind kind) const;
  WidgetTree& Tree() const { return *_tree; }

  bool Active() const { return _active; }
  void SetActive(bool active);
  // Active itself and every ancestor active: what the player can see.
  bool ActiveInHierarchy() const { return _activeInHierarchy; }

  // A dialog with buttons blocks presses on what lies beneath it: while it is visible, a press
  // reaches only what is inside it, or inside a blocking widget made after it (which lies above
  // it). Hint dialogs that never catch presses do not set this.
  bool BlocksPressesBeneath() const { return _blocksPressesBeneath; }
  void SetBlocksPressesBeneath(bool blocks);
  // Whether this widget is this one or lies inside it.
  bool IsWithin(const Widget& ancestor) const;
  // No visible dialog above this widget blocks a press on it.
  bool PressGetsThrough() const;

  const Vector3& Position() const { return _position; }
  void SetPosition(const Vector3& position);
  const Vector3& Scale() const { return _scale; }
  void SetScale(const Vector3& scale);

  // Raised with the new ActiveInHierarchy whenever it changes, from the widget's own flag or an
  // ancestor's, once the tree has announced visibility (WidgetTree::AnnounceVisibility). A view
  // subscribes here to its object: true is "became visible", false "became hidden".
  Event<bool> VisibilityChanged;

  // The current value of a property, as a change record carries it.
  virtual WidgetChange::Value PropertyValue(WidgetProperty property) const;

 protected:
  explicit Widget(WidgetKind kind) : _kind(kind) {}
  // Records a property change for the renderer, called before the new value is set. Callers
  // compare first: an unchanged value records nothing.
  void Changing(WidgetProperty property);

 private:
  friend class WidgetTree;

  // Brings ActiveInHierarchy of this widget and its subtree up to date, then tells each one
  // whose visibility changed.
  void UpdateHierarchy();
  void CollectHierarchyChanges(std::vector<std::shared_ptr<Widget>>& changed);
  void AnnounceVisibility();

  WidgetKind _kind;
  WidgetTree* _tree = nullptr;
  std::uint32_t _serial = 0;
  std::string _id;
  std::string _templateName;
  std::string _instance;
  std::string _name;
  Widget* _parent = nullptr;
  Widget* _scope = nullptr;  // the panel whose id prefixes this one's (self for a panel)
  std::vector<Widget*> _children;
  bool _active = true;
  bool _activeInHierarchy = true;
  bool _blocksPressesBeneath = false;
  bool _announcedVisible = false;  // what VisibilityChanged last said
  bool _destroyed = false;
  Vector3 _position{};
  Vector3 _scale{1.0f, 1.0f, 1.0f};
  std::uint32_t _dirty = 0;  // WidgetProperty bits not yet reported
  // The last reported value of each of those bits.
  std::vector<std::pair<WidgetProperty, WidgetChange::Value>> _reported;
  bool _listed = false;      // in the tree's change list
  bool _createdUnreported = false;
};

// A plain object: a layout, a container, an arrow shown and hidden.
class Object final : public Widget {
 public:
  static constexpr WidgetKind StaticKind = WidgetKind::Object;
  Object() : Widget(StaticKind) {}
};

}  // namespace tycoon
