#pragma once

#include <string>
#include <vector>

#include "platform/StorageBackend.h"

namespace tycoon {

// The browser's durable storage for the cached store: localStorage, every key under a prefix so
// that other pages of the same origin keep theirs. A batch is written whole or not at all: when
// the browser refuses a write (QuotaExceededError on a full storage), what the batch had written
// is put back as it was, the page shows a notice that does not block play, and the cache keeps
// the keys dirty for the next commit.
class LocalStorageBackend final : public StorageBackend {
 public:
  explicit LocalStorageBackend(std::string prefix);

  std::vector<Entry> Open() override;
  WriteResult WriteBatch(const std::vector<Entry>& entries) override;
  // Replaces every key under the prefix by the entries (an import, a restored backup). The new
  // save is staged apart first: a refusal leaves the old one whole, and once staged the switch
  // completes, at the next start at the latest. Only while no game runs on this storage.
  WriteResult ReplaceAll(const std::vector<Entry>& entries);

 private:
  std::string _prefix;
  bool _failing = false;
};

}  // namespace tycoon
