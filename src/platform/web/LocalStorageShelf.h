#pragma once

#include <string>

#include "platform/BackupShelf.h"

namespace tycoon {

// Backups in localStorage, each under the shelf's prefix and its name ("tycoon-backups/auto-1"):
// apart from the save's own prefix, so that replacing or clearing the save leaves them be.
class LocalStorageShelf final : public BackupShelf {
 public:
  explicit LocalStorageShelf(std::string prefix) : _prefix(std::move(prefix)) {}

  std::optional<std::string> Read(std::string_view name) const override;
  WriteResult Write(std::string_view name, std::string_view text) override;

 private:
  std::string _prefix;
};

}  // namespace tycoon
