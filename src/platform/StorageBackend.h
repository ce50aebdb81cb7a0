#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "platform/WriteResult.h"

namespace tycoon {

// Where a cached store keeps its values durably: a file natively, localStorage in the browser.
// The cache reads everything once at open and then only writes batches of changed entries.
class StorageBackend {
 public:
  using Value = std::variant<std::int32_t, std::string>;
  struct Entry {
    std::string key;
    Value value;
  };

  // What the last Open() could not read: keys left out (each then reads as missing), and
  // whether the storage could not be read at all and its save was moved aside.
  struct OpenReport {
    std::vector<std::string> unreadableKeys;
    bool keptAside = false;
  };

  virtual ~StorageBackend() = default;

  // Opens the storage and returns every entry in it. Called once, before any write. Damaged
  // storage is the backend's to deal with (keep it aside, report it); this never fails.
  virtual std::vector<Entry> Open() = 0;

  // Writes every entry or none of them. On failure the caller keeps the entries and offers them
  // again later.
  virtual WriteResult WriteBatch(const std::vector<Entry>& entries) = 0;

  virtual const OpenReport& Report() const {
    static const OpenReport none;
    return none;
  }
};

}  // namespace tycoon
