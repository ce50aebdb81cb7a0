#pragma once

#include <string>

namespace tycoon {

// The platform's text of a floating-point number: the shortest digits that read back as the same
// value, laid out in plain notation (never an exponent), with "." and "-" (the invariant form).
// NaN and the infinities are "NaN", "Infinity" and "-Infinity".
class DoubleText {
 public:
  static std::string Format(double value);
  // The shortest digits that read back as the same float.
  static std::string Format(float value);
};

}  // namespace tycoon
