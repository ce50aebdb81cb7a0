#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/WriteResult.h"

namespace tycoon {

// Where backups of the save are kept, beside the save and apart from it: a few named texts (each
// a whole save text). A backup must survive what happens to the save, so it never shares the
// save's keys.
class BackupShelf {
 public:
  virtual ~BackupShelf() = default;

  // The text kept under `name`, or nothing when the place is empty.
  virtual std::optional<std::string> Read(std::string_view name) const = 0;
  // Keeps `text` under `name`, replacing what was there. On failure (a full storage) what was
  // kept there before is still there.
  virtual WriteResult Write(std::string_view name, std::string_view text) = 0;
};

}  // namespace tycoon
