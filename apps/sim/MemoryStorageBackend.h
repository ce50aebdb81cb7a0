#pragma once

#include <string>
#include <vector>

#include "platform/StorageBackend.h"

namespace tycoon {

// A run without a save file: the cache is the whole store and nothing outlives the run.
class MemoryStorageBackend final : public StorageBackend {
 public:
  std::vector<Entry> Open() override { return {}; }
  WriteResult WriteBatch(const std::vector<Entry>&) override { return WriteResult::Written(); }
};

}  // namespace tycoon
