#pragma once

#include <string>
#include <vector>

#include "platform/StorageBackend.h"

namespace tycoon {

// A run without a save file: the cache is the whole store and nothing outlives the run.
class MemoryStorageBackend final : public StorageBackend {
 public:
  std::vector<Entry> Open() override { return {}; }
  bool WriteBatch(const std::vector<Entry>&, std::string&) override { return true; }
};

}  // namespace tycoon
