// Fraction: reading the text forms.

#include <vector>

#include "numerics/FormatError.h"
#include "numerics/Fraction.h"
#include "numerics/IntegerText.h"
#include "numerics/InvalidArgumentError.h"

namespace tycoon {

namespace {

// Reads one side of the text with the current culture's signs. A side that IntegerText refuses,
// such as "" or "1.5", ends in FormatError.
BigInteger ReadInteger(std::string_view text) {
  auto value = IntegerText::Parse(text, NumberFormatInfo::CurrentInfo());
  if (!value) throw FormatError();
  return std::move(*value);
}

}  // namespace

Fraction Fraction::Parse(const char* value) {
  // A string_view must not be built from a null pointer, so null becomes an empty view, which the
  // blank check of the other overload rejects.
  return Parse(value == nullptr ? std::string_view() : std::string_view(value));
}

Fraction Fraction::Parse(std::string_view value) {
  if (IntegerText::IsBlank(value)) {
    throw InvalidArgumentError("Argument cannot be null, empty or whitespace.");
  }
  const std::string_view text = IntegerText::Trim(value);
  const auto slash = text.find('/');
  if (slash == std::string_view::npos) return Fraction(ReadInteger(text), BigInteger(1));
  const std::string_view denominator = text.substr(slash + 1);
  if (denominator.find('/') != std::string_view::npos) {
    throw InvalidArgumentError(
        "String should either be an integer (e.g. '34') or a fraction (e.g. '7/12').");
  }
  // Each side is trimmed again as it is read, so " 7 / 12 " gives 7 and 12, while "7/" fails on
  // its empty denominator.
  BigInteger n = ReadInteger(text.substr(0, slash));
  return Fraction(std::move(n), ReadInteger(denominator));
}

}  // namespace tycoon
