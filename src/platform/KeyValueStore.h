#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "numerics/BigInteger.h"
#include "numerics/WholeNumberText.h"

namespace tycoon {

// The persistent store of the saved game: 32-bit integers and texts under case-sensitive keys.
// A value read back is the value last written, within a run and across runs. Integers and texts
// live side by side: a key holds whichever was written to it last. A value is read as the kind
// asked for when it spells one: an integer as its decimal text, a text of a 32-bit decimal
// integer as that integer (a save touched by another tool may hold money as an integer).
class KeyValueStore {
 public:
  virtual ~KeyValueStore() = default;

  virtual std::int32_t GetInt(std::string_view key, std::int32_t defaultValue) const = 0;
  virtual void SetInt(std::string_view key, std::int32_t value) = 0;
  virtual std::string GetString(std::string_view key, std::string_view defaultValue) const = 0;
  virtual void SetString(std::string_view key, std::string_view value) = 0;
  virtual bool HasKey(std::string_view key) const = 0;

  // The same as SetString with the number's decimal text (WholeNumberText). A store may keep the
  // number and make the text only when it is read or committed: an amount that changes many
  // times a frame then costs one text a frame.
  virtual void SetWholeNumber(std::string_view key, const BigInteger& value) {
    SetString(key, WholeNumberText::Format(value));
  }

  // Makes every change so far durable; called at the end of each frame and at shutdown. A store
  // that writes through at once does nothing.
  virtual void Commit() {}

  // A saved value under key that its reader could not use (not of its kind, out of its range):
  // the reader took the default instead. Kept so that the game can tell the player once.
  void NoteUnreadable(std::string_view key) const {
    for (const std::string& noted : _unreadable) {
      if (noted == key) return;
    }
    _unreadable.emplace_back(key);
  }
  // Every key noted as unreadable in this run, in the order noted.
  const std::vector<std::string>& UnreadableKeys() const { return _unreadable; }
  // Whether the saved game as a whole could not be read and was put aside for a new one.
  virtual bool SaveKeptAside() const { return false; }

 protected:
  // The integer a stored text spells, for GetInt of a key that holds a text.
  static std::optional<std::int32_t> IntOfText(std::string_view text) {
    // A sign and ten digits at most, a few leading zeros aside: a text of a million digits must
    // not be parsed at every read of a counter.
    if (text.size() > 16) return std::nullopt;
    const auto number = WholeNumberText::Parse(text);
    if (!number || *number < std::numeric_limits<std::int32_t>::min() ||
        *number > std::numeric_limits<std::int32_t>::max()) {
      return std::nullopt;
    }
    return static_cast<std::int32_t>(*number);
  }

 private:
  mutable std::vector<std::string> _unreadable;
};

}  // namespace tycoon
