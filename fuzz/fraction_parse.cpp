// Fraction::Parse on arbitrary text: a value, or one of its two documented failures.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "numerics/FormatError.h"
#include "numerics/Fraction.h"
#include "numerics/InvalidArgumentError.h"

using tycoon::Fraction;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > 2048) return 0;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  try {
    const Fraction value = Fraction::Parse(text);
    // Stored as written: its text reads back as the same pair.
    const Fraction back = Fraction::Parse(value.ToString());
    if (!value.IsZero() &&
        (back.Numerator() != value.Numerator() || back.Denominator() != value.Denominator())) {
      __builtin_trap();
    }
  } catch (const tycoon::InvalidArgumentError&) {
  } catch (const tycoon::FormatError&) {
  }
  return 0;
}
