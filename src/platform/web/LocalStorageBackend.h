#pragma once

#include <string>
#include <vector>

#include "platform/StorageBackend.h"

namespace tycoon {

// The browser's durable storage for the cached store: localStorage, every key under a prefix so
// that other pages of the same origin keep theirs. A batch is written whole or not at all, also
// when the page goes away in the middle of it (the page journals it): when the browser refuses a
// write (QuotaExceededError on a full storage), what the batch had written is put back as it
// was, the page shows a notice that does not block play, and the cache keeps the keys dirty for
// the next commit.
//
// A value that cannot be read (not text the game wrote, a lone surrogate) reads as missing on
// its own; a storage that cannot be read at all is moved aside, never written over.
class LocalStorageBackend final : public StorageBackend {
 public:
  explicit LocalStorageBackend(std::string prefix);

  std::vector<Entry> Open() override;
  WriteResult WriteBatch(const std::vector<Entry>& entries) override;
  const OpenReport& Report() const override { return _report; }

  // Replacing every key under the prefix by the entries (an import, a restored backup), in two
  // steps. Staging writes the new save apart while the game still runs and makes sure the switch
  // will have room: a save that does not fit is refused there, with nothing changed.
  WriteResult Stage(const std::vector<Entry>& entries);
  void DropStaged();
  // Only once no game runs on this storage. Written means the switch has finished; a switch
  // stopped halfway is finished by the next start.
  WriteResult SwitchToStaged();

 private:
  std::string _prefix;
  bool _failing = false;
  // The storage could not be read and could not be moved aside: nothing is written over it.
  bool _readOnly = false;
  OpenReport _report;
};

}  // namespace tycoon
