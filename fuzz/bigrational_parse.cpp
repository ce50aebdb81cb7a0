// BigRational::Parse on arbitrary text: it either gives a value or fails with its own
// invalid-argument error, and a value it gives can be written and compared.

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string_view>

#include "numerics/BigRational.h"
#include "numerics/InvalidArgumentError.h"

using tycoon::BigRational;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > 2048) return 0;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  BigRational value;
  try {
    value = BigRational::Parse(text);
  } catch (const tycoon::InvalidArgumentError&) {
    return 0;
  }
  if (value.FractionalPart().Denominator().is_zero()) return 0;  // n/0 cannot be reduced
  const BigRational reduced = BigRational::Reduce(value);
  if (!(reduced == value)) __builtin_trap();
  static_cast<void>(reduced.ToString());
  return 0;
}
