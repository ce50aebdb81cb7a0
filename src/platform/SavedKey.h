#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

#include "platform/KeyValueStore.h"

namespace tycoon {

// One key of the saved game as its owner declares it, once, in a table beside the owner: the
// name, the kind of value, the default and the range a value must be in to be read. Loading, the
// investor reset and the tests walk these tables instead of checking each key by hand. A stored
// value outside its declaration cannot come from the game's own writes: it reads as the default,
// with one warning naming the key, and the store notes it so that the player can be told.
//
//   static constexpr SavedKey Level = SavedKey::Count(SaveKeys::LevelKey, 1, 1, MaxLevel).PerObject();
//   _level = Level.ReadInt(_store, Level.For(_saveId));
class SavedKey {
 public:
  enum class Kind {
    Flag,      // an integer, 1 for yes
    Count,     // an integer in a range
    Amount,    // a whole amount, never negative, as decimal text
    DateTime,  // a UTC time as text (DateUtils)
  };

  // The most digits a saved amount may have: about 20 times as many as the content's amounts
  // reach in years of play, and few enough that reading or showing one costs no noticeable time.
  static constexpr std::size_t MaxAmountDigits = 4000;

  static constexpr SavedKey Flag(std::string_view name, std::int32_t defaultValue = 0) {
    return {name, Kind::Flag, defaultValue, std::numeric_limits<std::int32_t>::min(),
            std::numeric_limits<std::int32_t>::max()};
  }
  static constexpr SavedKey Count(std::string_view name, std::int32_t defaultValue,
                                  std::int32_t min, std::int32_t max) {
    return {name, Kind::Count, defaultValue, min, max};
  }
  static constexpr SavedKey Amount(std::string_view name) { return {name, Kind::Amount, 0, 0, 0}; }
  static constexpr SavedKey DateTime(std::string_view name) {
    return {name, Kind::DateTime, 0, 0, 0};
  }
  // The key of a mine or a lock: the name followed by the object's save id.
  constexpr SavedKey PerObject() const {
    SavedKey key = *this;
    key._perObject = true;
    return key;
  }

  constexpr std::string_view Name() const { return _name; }
  constexpr Kind KindOf() const { return _kind; }
  constexpr bool IsPerObject() const { return _perObject; }
  constexpr std::int32_t Default() const { return _default; }
  constexpr std::int32_t Min() const { return _min; }
  constexpr std::int32_t Max() const { return _max; }

  // The name followed by the save id in decimal, nothing between ("LevelKey" and 2 give
  // "LevelKey2").
  std::string For(std::int32_t saveId) const;

  // A flag or a count stored under key (the name, or For(saveId)): the default when missing,
  // not an integer or outside the range.
  std::int32_t ReadInt(const KeyValueStore& store, std::string_view key) const {
    return ReadInt(store, key, _default);
  }
  // The same with a default of the owner's own (an authored cycle time).
  std::int32_t ReadInt(const KeyValueStore& store, std::string_view key,
                       std::int32_t defaultValue) const;
  // Yes exactly when the flag holds 1.
  bool ReadFlag(const KeyValueStore& store, std::string_view key) const {
    return ReadInt(store, key) == 1;
  }
  // An amount's decimal text: defaultText when missing or empty, and when it is not a whole
  // number, is negative or has more than MaxAmountDigits digits.
  std::string ReadAmountText(const KeyValueStore& store, std::string_view key,
                             std::string_view defaultText) const;

  // A stored value under key that a reader could not use: a warning, and a note in the store
  // (once per key).
  static void Unreadable(const KeyValueStore& store, std::string_view key, std::string_view why);

 private:
  constexpr SavedKey(std::string_view name, Kind kind, std::int32_t defaultValue,
                     std::int32_t min, std::int32_t max)
      : _name(name), _kind(kind), _default(defaultValue), _min(min), _max(max) {}

  std::string_view _name;
  Kind _kind;
  std::int32_t _default;
  std::int32_t _min;
  std::int32_t _max;
  bool _perObject = false;
};

}  // namespace tycoon
