#include "economy/SavedAmount.h"

#include "engine/Log.h"
#include "numerics/WholeNumberText.h"

namespace tycoon {

std::string SavedAmount::ReadText(const KeyValueStore& store, std::string_view key,
                                  std::string_view defaultText) {
  if (!store.HasKey(key)) return std::string(defaultText);
  std::string text = store.GetString(key, defaultText);
  if (text.empty()) return std::string(defaultText);
  if (text.size() > BigIntegerReadableDigits) {
    std::string line = "Saved text under ";
    line += key;
    line += " has more digits than this build reads in good time; using the default";
    Log::Warning(line);
    return std::string(defaultText);
  }
  if (WholeNumberText::Parse(text)) return text;
  std::string line = "Saved text under ";
  line += key;
  line += " is not a whole number; using the default";
  Log::Warning(line);
  return std::string(defaultText);
}

void SavedAmount::Write(KeyValueStore& store, std::string_view key, const BigRational& amount) {
  store.SetWholeNumber(key, amount.WholePart());
}

BigRational SavedAmount::ParseAuthored(std::string_view text, std::string_view what) {
  if (auto value = WholeNumberText::Parse(text)) return BigRational(*value);
  std::string line = "Authored amount of ";
  line += what;
  line += " is not a whole number; using 0";
  Log::Warning(line);
  return BigRational(0);
}

}  // namespace tycoon
