#pragma once

#include <cstdint>
#include <string>

#include "economy/BoostCurrency.h"

namespace tycoon {

// Authored offer of a mine's insider; only read by the game.
struct InsiderAsset {
  std::int32_t _id = 0;   // not read by the game
  std::string _name;      // shown by the hire dialog
  std::string _sprite;    // portrait picture name
  BoostCurrency _currency = BoostCurrency::Dollars;
  std::string _amount;    // price, a decimal whole number; ignored for Advertising
  std::int32_t _multiplier = 1;  // the insider's income factor
};

}  // namespace tycoon
