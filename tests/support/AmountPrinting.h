#pragma once

#include <ostream>

#include "numerics/BigRational.h"
#include "numerics/Fraction.h"

namespace tycoon {

// How a failing test shows an amount: as the number it is, not as its bytes. Every test program
// includes this header first (tests/CMakeLists.txt), so gtest finds it wherever an amount is
// compared.
inline void PrintTo(const BigRational& value, std::ostream* os) { *os << value.ToString(); }
inline void PrintTo(const Fraction& value, std::ostream* os) { *os << value.ToString(); }

}  // namespace tycoon
