#pragma once

#include <string>
#include <vector>

#include "toolkit/WidgetChange.h"

namespace tycoon {

// Writes a frame's widget changes as one JSON array, the batch the page's renderer applies in a
// single call. Each entry is an array:
//   [0, serial, parent, kind, id, template, instance, name]   created
//   [1, serial, property, value]                              changed
//   [2, serial]                                               destroyed
// with kinds and properties as their enum numbers; a value is a bool (0 or 1), a number, a text,
// or an array of numbers for a colour (r, g, b, a on 0-1), a vector (x, y, z) and a texture
// rectangle (x, y, width, height).
class WidgetChangeEncoder {
 public:
  // Replaces out's contents (its storage is kept for the next frame).
  static void Encode(const std::vector<WidgetChange>& changes, std::string& out);

  // What those numbers mean, sent to the page once so that it writes none of it down twice:
  //   {"kinds": ["object", "button", ...], "properties": [["active", "bool"], ...]}
  // in enum order, each property with the kind of its value (ValueKindOf).
  static std::string Schema();
};

}  // namespace tycoon
