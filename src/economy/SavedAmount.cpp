/*
 * Carries amounts between exact rationals and whole-number text, for the store and for authored
 * data.
 */
#include "economy/SavedAmount.h"

#include "engine/Log.h"
#include "numerics/WholeNumberText.h"
#include "platform/SavedKey.h"

namespace tycoon {

std::string SavedAmount::ReadText(const KeyValueStore& store, std::string_view key,
                                  std::string_view defaultText) {
  return SavedKey::Amount(key).ReadAmountText(store, key, defaultText);
}

void SavedAmount::Write(KeyValueStore& store, std::string_view key, const BigRational& amount) {
  // A fraction is lost here: 12.5 is saved as 12.
  store.SetWholeNumber(key, amount.WholePart());
}

BigRational SavedAmount::ParseAuthored(std::string_view text, std::string_view what) {
  // Text that does not parse falls through to the warning and 0, so the caller gets a usable
  // amount either way.
  if (auto value = WholeNumberText::Parse(text)) return BigRational(*value);
  std::string line = "Authored amount of ";
  line += what;
  line += " is not a whole number; using 0";
  Log::Warning(line);
  return BigRational(0);
}

}  // namespace tycoon
