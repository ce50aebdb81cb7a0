#include "numerics/DoubleText.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace tycoon {

namespace {

// Digits and decimal exponent of the shortest "%.*e" text that reads back as value (strtod or
// strtof), e.g. 0.25 gives "25" and -1. The C library rounds correctly both ways; the
// floating-point std::to_chars that would do this directly is missing from the web toolchain.
template <typename Real>
std::string Shortest(Real value, int maxDigits, int& exponent) {
  char buffer[64];
  for (int precision = 0; precision < maxDigits; ++precision) {
    std::snprintf(buffer, sizeof buffer, "%.*e", precision, static_cast<double>(value));
    char* end = nullptr;
    const Real back = sizeof(Real) == sizeof(float) ? static_cast<Real>(std::strtof(buffer, &end))
                                                    : static_cast<Real>(std::strtod(buffer, &end));
    if (back == value) break;
  }
  // buffer is "d.ddde[+-]xx" or "de[+-]xx".
  std::string text(buffer);
  const auto e = text.find('e');
  exponent = std::atoi(text.c_str() + e + 1);
  std::string digits;
  for (size_t i = 0; i < e; ++i) {
    if (text[i] >= '0' && text[i] <= '9') digits.push_back(text[i]);
  }
  while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
  return digits;
}

template <typename Real>
std::string Plain(Real value, int maxDigits) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";
  if (value == 0) return "0";
  int exponent = 0;
  const std::string digits = Shortest(std::fabs(value), maxDigits, exponent);
  std::string text = value < 0 ? "-" : "";
  const auto count = static_cast<int>(digits.size());
  if (exponent < 0) {
    text += "0.";
    text.append(static_cast<size_t>(-exponent - 1), '0');
    text += digits;
  } else if (exponent + 1 >= count) {
    text += digits;
    text.append(static_cast<size_t>(exponent + 1 - count), '0');
  } else {
    text += digits.substr(0, static_cast<size_t>(exponent + 1));
    text += '.';
    text += digits.substr(static_cast<size_t>(exponent + 1));
  }
  return text;
}

}  // namespace

std::string DoubleText::Format(double value) { return Plain(value, 17); }

std::string DoubleText::Format(float value) { return Plain(value, 9); }

}  // namespace tycoon
