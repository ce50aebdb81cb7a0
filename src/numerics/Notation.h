#pragma once

#include <cstdint>

namespace tycoon {

// How amounts are written: the game's letters (1.23 AA), scientific (1.23e45) or engineering,
// whose exponent is a multiple of three (12.3e42). The numbers are what is saved.
enum class Notation : std::int32_t { Letters = 0, Scientific = 1, Engineering = 2 };

}  // namespace tycoon
