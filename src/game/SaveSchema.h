#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "platform/SavedKey.h"

namespace tycoon {

// Every key of the saved game, owner by owner: the tables each owner declares beside itself
// (Deposit::SavedKeys, Mine::SavedKeys, ...), collected here so that the tests and the tools can
// walk the whole save. A new saved key is declared in its owner's table and its owner listed
// here once.
class SaveSchema {
 public:
  struct Owner {
    std::string_view name;
    std::vector<SavedKey> keys;
  };

  static const std::vector<Owner>& Owners();
  // The declaration a stored key falls under: its name, or for a mine's or a lock's key its
  // name followed by a save id in decimal.
  static std::optional<SavedKey> Find(std::string_view storedKey);
};

}  // namespace tycoon
