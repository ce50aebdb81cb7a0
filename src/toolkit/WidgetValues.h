#pragma once

#include <cstdint>

namespace tycoon {

// Red, green, blue, alpha on a 0-1 scale.
struct Color {
  float r = 1.0f;
  float g = 1.0f;
  float b = 1.0f;
  float a = 1.0f;

  // From 8-bit channels, the way pictures are authored: (77, 77, 77, 255) is an opaque grey.
  static constexpr Color FromBytes(int r8, int g8, int b8, int a8) {
    return Color{r8 / 255.0f, g8 / 255.0f, b8 / 255.0f, a8 / 255.0f};
  }
  friend bool operator==(const Color&, const Color&) = default;
};

struct Vector3 {
  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;
  friend bool operator==(const Vector3&, const Vector3&) = default;
};

// A texture rectangle in the picture's own 0-1 coordinates (a scrolling backdrop moves x and y).
struct TextureRect {
  float x = 0.0f;
  float y = 0.0f;
  float width = 1.0f;
  float height = 1.0f;
  friend bool operator==(const TextureRect&, const TextureRect&) = default;
};

enum class WidgetKind : std::uint8_t { Object, Button, Image, Text, Group, Toggle, RawImage };

// What a change record says changed. Every widget has the first three; the rest belong to one
// kind each.
enum class WidgetProperty : std::uint8_t {
  Active,        // bool: the widget's own flag; the page hides the element and so its children
  Position,      // Vector3
  Scale,         // Vector3
  Enabled,       // bool (button)
  Interactable,  // bool (button, toggle)
  Picture,       // string, a picture name (image, raw image)
  Tint,          // Color (image, raw image)
  Text,          // string, may hold <sprite name="X"> (text)
  Alpha,         // float 0-1 (group)
  Value,         // bool (toggle)
  Rect,          // TextureRect (raw image)
  Selected,      // bool (button): the chosen one of a set of choices (a tab); only once set
  Grew,          // number (text): counts the times its amount grew, for the page's little jump
  Affordable,    // bool (button): whether the price it asks can be paid now; only once set
};
inline constexpr int WidgetPropertyCount = 14;
inline constexpr int WidgetKindCount = 7;

const char* ToString(WidgetKind kind);
const char* ToString(WidgetProperty property);
// The kind of a property's value, as a renderer reads it: "bool", "number", "text", "color",
// "vector" or "rect".
const char* ValueKindOf(WidgetProperty property);

}  // namespace tycoon
