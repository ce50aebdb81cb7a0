#pragma once

#include <cstdint>
#include <string>
#include <variant>

#include "toolkit/WidgetValues.h"

namespace tycoon {

// A new widget, as a renderer needs it to find or stamp its element.
struct WidgetCreation {
  WidgetKind kind = WidgetKind::Object;
  std::string id;            // "mine-12/level-button"
  std::uint32_t parent = 0;  // the parent's serial; 0 for a child of the root
  std::string templateName;  // "mine": the page template of the panel it belongs to
  std::string instance;      // "12", or empty for a singleton screen or dialog
  std::string name;          // "level-button": the id within its panel
  friend bool operator==(const WidgetCreation&, const WidgetCreation&) = default;
};

// One entry of the batch a renderer drains once per frame. Widgets are named by serial (never
// reused); a Created entry comes before any other entry of that widget, and a parent's before
// its children's.
struct WidgetChange {
  enum class Kind : std::uint8_t { Created, Changed, Destroyed };
  using Value = std::variant<std::monostate, bool, float, std::string, Color, Vector3,
                             TextureRect, WidgetCreation>;

  Kind kind = Kind::Changed;
  std::uint32_t widget = 0;
  WidgetProperty property = WidgetProperty::Active;  // Changed only
  Value value;  // the new value (Changed) or the creation (Created)
};

}  // namespace tycoon
