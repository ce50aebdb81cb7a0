/*
 * Reads saved values against a key's declaration and falls back to a default when one does not
 * fit. Both readers first return the default for a missing key without a note, then pass each
 * misfit to Unreadable, which notes it in the store and logs why. The store's own value is left as
 * it is.
 */
#include "platform/SavedKey.h"

#include <algorithm>

#include "engine/Log.h"
#include "numerics/WholeNumberText.h"

namespace tycoon {

std::string SavedKey::For(std::int32_t saveId) const {
  std::string key(_name);
  key += std::to_string(saveId);
  return key;
}

void SavedKey::Unreadable(const KeyValueStore& store, std::string_view key, std::string_view why) {
  store.NoteUnreadable(key);
  std::string line = "Saved value under ";
  line += key;
  line += ' ';
  line += why;
  line += "; using the default";
  Log::Warning(line);
}

std::int32_t SavedKey::ReadInt(const KeyValueStore& store, std::string_view key,
                               std::int32_t defaultValue) const {
  if (!store.HasKey(key)) return defaultValue;
  constexpr auto Lowest = std::numeric_limits<std::int32_t>::min();
  constexpr auto Highest = std::numeric_limits<std::int32_t>::max();
  // A value that is not an integer reads as whichever default is asked for: two different ones
  // tell it apart from a stored integer.
  const std::int32_t value = store.GetInt(key, Lowest);
  // A stored -2147483648 reads as itself both times and is accepted; the text "abc" reads as the
  // lowest and then as the highest, so it is no integer.
  if (value == Lowest && store.GetInt(key, Highest) == Highest) {
    Unreadable(store, key, "is not a 32-bit integer");
    return defaultValue;
  }
  // The range binds the stored value only; the caller's default is returned unchecked.
  if (value < _min || value > _max) {
    Unreadable(store, key,
               "is out of range (" + std::to_string(_min) + " to " + std::to_string(_max) + ")");
    return defaultValue;
  }
  return value;
}

std::string SavedKey::ReadAmountText(const KeyValueStore& store, std::string_view key,
                                     std::string_view defaultText) const {
  if (!store.HasKey(key)) return std::string(defaultText);
  std::string text = store.GetString(key, defaultText);
  if (text.empty()) return std::string(defaultText);
  // Counted before it is read: a text of millions of digits costs seconds to parse.
  const std::size_t digits = text.size() - (text.front() == '-' || text.front() == '+' ? 1 : 0);
  if (digits > std::min(MaxAmountDigits, BigIntegerReadableDigits)) {
    Unreadable(store, key, "has more than " + std::to_string(MaxAmountDigits) + " digits");
    return std::string(defaultText);
  }
  const auto number = WholeNumberText::Parse(text);
  if (!number) {
    Unreadable(store, key, "is not a whole number");
    return std::string(defaultText);
  }
  if (*number < 0) {
    Unreadable(store, key, "is negative");
    return std::string(defaultText);
  }
  // The stored text itself is returned, not a fresh formatting of the parsed number.
  return text;
}

}  // namespace tycoon
