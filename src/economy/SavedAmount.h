#pragma once

#include <string>
#include <string_view>

#include "numerics/BigRational.h"
#include "platform/KeyValueStore.h"

namespace tycoon {

// Whole amounts in the saved game: written as the decimal digits of the whole part, read back
// through the one decimal reader.
class SavedAmount {
 public:
  // The text saved under key when it is a whole number that is not negative and has at most
  // SavedKey::MaxAmountDigits digits; otherwise defaultText. Any other saved text counts as
  // missing, with one warning naming the key: a bad save must never stop the game. An empty
  // saved text counts as missing without a warning.
  static std::string ReadText(const KeyValueStore& store, std::string_view key,
                              std::string_view defaultText);

  static void Write(KeyValueStore& store, std::string_view key, const BigRational& amount);

  // An authored whole number; an authored text that is not one reads as 0, with a warning that
  // names what it belongs to (content validation should have caught it).
  static BigRational ParseAuthored(std::string_view text, std::string_view what);
};

}  // namespace tycoon
