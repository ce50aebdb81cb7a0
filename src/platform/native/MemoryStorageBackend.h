#pragma once

#include <string>
#include <vector>

#include "platform/StorageBackend.h"

namespace tycoon {

// A store for a run without a save file (the simulator without --save, tools): the cache is the
// whole store and nothing outlives the run.
class MemoryStorageBackend final : public StorageBackend {
 public:
  std::vector<Entry> Open() override { return {}; }
  WriteResult WriteBatch(const std::vector<Entry>&) override { return WriteResult::Written(); }
};

}  // namespace tycoon
