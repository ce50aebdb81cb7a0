#pragma once

#include <map>
#include <string>

#include "platform/BackupShelf.h"

namespace tycoon {

// Backups kept in memory, for a run that keeps nothing after it (the simulator) and for tests,
// which can tell it to refuse writes like a full storage.
class MemoryBackupShelf final : public BackupShelf {
 public:
  std::optional<std::string> Read(std::string_view name) const override {
    const auto it = _texts.find(name);
    if (it == _texts.end()) return std::nullopt;
    return it->second;
  }
  WriteResult Write(std::string_view name, std::string_view text) override {
    if (refuseWrites) return WriteResult::Failed("QuotaExceededError: the storage is full");
    _texts[std::string(name)] = std::string(text);
    return WriteResult::Written();
  }

  std::map<std::string, std::string, std::less<>>& Texts() { return _texts; }
  bool refuseWrites = false;

 private:
  std::map<std::string, std::string, std::less<>> _texts;
};

}  // namespace tycoon
