#pragma once

// The retained widget tree: the only thing views touch. Natively nothing draws it (tests press
// buttons and read texts); in the browser a renderer binds each widget to the page element with
// the same id and applies the changes the tree recorded, once per frame.
//
//   WidgetTree tree;
//   Object& dialog = tree.CreatePanel(tree.Root(), "manager-dialog");        // "manager-dialog"
//   Button& hire = tree.Create<Button>(dialog, "hire-button");   // "manager-dialog/hire-button"
//   Object& mine = tree.CreatePanel(assetsTab, "mine", "12");                // "mine-12"
//   Text& level = tree.Create<Text>(mine, "level-text");         // "mine-12/level-text"
//   tree.AnnounceVisibility();       // once, after the views are made; see below
//   tree.Press("manager-dialog/hire-button");
//   for (const WidgetChange& change : tree.TakeChanges()) { ... }
//
// Ids are lower-case kebab-case paths: a panel (a screen, a dialog, or one instance of a
// repeated panel such as a mine or a lock) starts an id of its own, "top-panel" or "mine-12";
// every widget created anywhere under it is "<panel id>/<name>", however deep it sits. So the
// page can stamp its <template> "mine" once per instance: each widget knows its panel's
// TemplateName() ("mine"), Instance() ("12") and its Name() within it ("level-text").
//
// How views use it (the same for every view of the game):
// - A view class lives in its layer folder and takes a nested `struct Widgets { Button& ...;
//   Text& ...; }` of references into the tree, plus the models it shows.
// - The view makes its own widgets: a `static Widgets Build(WidgetTree&, Widget& parent, ...)`
//   beside its Widgets struct, with the ids above listed in a comment there; a dialog that
//   catches presses says so there (SetBlocksPressesBeneath). The scene assembly in src/game calls
//   Build under the parent the panel's place asks for and constructs the view; the page holds one
//   element per id (the site build checks it).
// - A view subscribes to its object's VisibilityChanged. On true it subscribes to its models'
//   events and binds its buttons' Pressed, keeping every handle in one `Subscriptions` member,
//   then asks its models to republish (RefreshEvents). On false it clears exactly those
//   subscriptions and stops its routines. A hidden view does no per-frame work.
// - Views that start visible are told so by AnnounceVisibility, which the assembly calls once,
//   after every object's creation phase and before any start phase. Before it the tree raises
//   no visibility events; a view made after it looks at ActiveInHierarchy() itself.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "toolkit/Button.h"
#include "toolkit/Group.h"
#include "toolkit/Image.h"
#include "toolkit/RawImage.h"
#include "toolkit/Text.h"
#include "toolkit/Toggle.h"
#include "toolkit/Widget.h"
#include "toolkit/WidgetChange.h"

namespace tycoon {

class WidgetTree {
 public:
  WidgetTree();
  ~WidgetTree();
  WidgetTree(const WidgetTree&) = delete;
  WidgetTree& operator=(const WidgetTree&) = delete;

  // Always active, never reported; screens and dialogs hang under it.
  Object& Root() { return *_root; }

  // A panel: id "name", or "name-instance" for one instance of a repeated panel. Usually a plain
  // object; a dialog that fades is a Group.
  template <typename T = Object>
  T& CreatePanel(Widget& parent, std::string_view name, std::string_view instance = {}) {
    auto widget = std::make_shared<T>();
    T& ref = *widget;
    Adopt(std::move(widget), parent, name, instance, true);
    return ref;
  }

  // A widget inside the panel parent belongs to.
  template <typename T>
  T& Create(Widget& parent, std::string_view name) {
    auto widget = std::make_shared<T>();
    T& ref = *widget;
    Adopt(std::move(widget), parent, name, {}, false);
    return ref;
  }

  // Removes the widget and everything under it; those that were visible are told they are
  // hidden first. References to them dangle afterwards; Track gives one that knows.
  void Destroy(Widget& widget);

  // A reference that learns when the widget is destroyed.
  template <typename T>
  std::weak_ptr<T> Track(T& widget) {
    return std::static_pointer_cast<T>(widget.shared_from_this());
  }

  Widget* Find(std::string_view id) const;
  // The widget a change record names, or null once it is destroyed.
  Widget* BySerial(std::uint32_t serial) const {
    return serial < _widgets.size() ? _widgets[serial].get() : nullptr;
  }
  // The widget with this id, of this kind; throws std::out_of_range when there is none and
  // std::logic_error when it is of another kind (a test or a view's Build got an id wrong).
  template <typename T>
  T& Get(std::string_view id) const {
    Widget& widget = GetAny(id);
    T* typed = dynamic_cast<T*>(&widget);
    if (typed == nullptr) ThrowWrongKind(widget, ToString(T::StaticKind));
    return *typed;
  }
  Widget& GetAny(std::string_view id) const;

  // Whether a press on the widget gets through: no visible dialog above it blocks it
  // (Widget::SetBlocksPressesBeneath).
  bool Reaches(const Widget& widget) const;

  // The player's press on the button or toggle with this id; true when it reached its handlers.
  bool Press(std::string_view id);
  // The same by serial, as a renderer knows its widgets: false for a serial that names no live
  // button or toggle (a press that raced the widget's end).
  bool PressBySerial(std::uint32_t serial);

  // Tells every visible widget's listeners that it is visible; from now on every change of
  // ActiveInHierarchy is told. Once.
  void AnnounceVisibility();
  bool VisibilityAnnounced() const { return _announced; }

  // The changes since the last call, in the order they first happened: each created widget with
  // its full state, then each changed property once with its value now. Nothing changed,
  // nothing reported. The vector is cleared first, so that a renderer can reuse it.
  void TakeChanges(std::vector<WidgetChange>& out);
  std::vector<WidgetChange> TakeChanges();
  bool HasChanges() const { return !_changed.empty(); }

  std::size_t Size() const { return _byId.size(); }

 private:
  friend class Widget;

  struct Pending {
    std::uint32_t serial;
    bool destroyed;
  };

  void Adopt(std::shared_ptr<Widget> widget, Widget& parent, std::string_view name,
             std::string_view instance, bool panel);
  void Listed(Widget& widget);
  void BlockerChanged(Widget& widget);
  void Unlink(Widget& widget);
  [[noreturn]] static void ThrowWrongKind(const Widget& widget, const char* wanted);

  std::shared_ptr<Object> _root;
  std::vector<std::shared_ptr<Widget>> _widgets;  // by serial; null once destroyed
  std::unordered_map<std::string, Widget*> _byId;
  std::vector<Pending> _changed;
  std::vector<Widget*> _blockers;  // by serial: a later one lies above an earlier one
  bool _announced = false;
};

}  // namespace tycoon
