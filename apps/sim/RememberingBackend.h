#pragma once

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/StorageBackend.h"

namespace tycoon {

// The save's backend, remembering what it holds: what it opened with and every batch written
// since. The backup before an investor purchase keeps the game as its latest commit left it
// (the game before the purchase's frame), as the page reads it back from its storage.
class RememberingBackend final : public StorageBackend {
 public:
  explicit RememberingBackend(std::unique_ptr<StorageBackend> inner) : _inner(std::move(inner)) {}

  std::vector<Entry> Open() override {
    std::vector<Entry> entries = _inner->Open();
    for (const Entry& entry : entries) _held[entry.key] = entry.value;
    return entries;
  }
  WriteResult WriteBatch(const std::vector<Entry>& entries) override {
    WriteResult written = _inner->WriteBatch(entries);
    if (written) {
      for (const Entry& entry : entries) _held[entry.key] = entry.value;
    }
    return written;
  }
  const OpenReport& Report() const override { return _inner->Report(); }

  // Every entry the storage holds now, in key order.
  std::vector<Entry> Held() const {
    std::vector<Entry> entries;
    entries.reserve(_held.size());
    for (const auto& [key, value] : _held) entries.push_back({key, value});
    return entries;
  }

 private:
  std::unique_ptr<StorageBackend> _inner;
  std::map<std::string, Value, std::less<>> _held;
};

}  // namespace tycoon
