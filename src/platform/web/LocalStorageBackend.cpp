#include "platform/web/LocalStorageBackend.h"

#include <emscripten.h>

#include <cstdlib>
#include <memory>
#include <nlohmann/json.hpp>
#include <utility>

#include "engine/Log.h"
#include "platform/StoredValueCodec.h"

namespace {

// Every stored entry under the prefix as a JSON object of key to stored text.
EM_JS(char*, tycoon_storage_read_all, (const char* prefix), {
  return tycoonNewString(Module.host.storage.readAll(UTF8ToString(prefix)));
});

// Writes a JSON array of [key, stored text] pairs; returns null, or the browser's reason.
EM_JS(char*, tycoon_storage_write, (const char* prefix, const char* batch), {
  const error = Module.host.storage.writeBatch(UTF8ToString(prefix), UTF8ToString(batch));
  return error === null ? 0 : tycoonNewString(error);
});

EM_JS(char*, tycoon_storage_replace, (const char* prefix, const char* entries), {
  const error = Module.host.storage.replaceAll(UTF8ToString(prefix), UTF8ToString(entries));
  return error === null ? 0 : tycoonNewString(error);
});

EM_JS(void, tycoon_storage_failing, (bool failing), {
  Module.host.storage.showFailing(failing);
});

struct FreeText {
  void operator()(char* text) const { std::free(text); }
};
using OwnedText = std::unique_ptr<char, FreeText>;

}  // namespace

namespace tycoon {

LocalStorageBackend::LocalStorageBackend(std::string prefix) : _prefix(std::move(prefix)) {}

std::vector<StorageBackend::Entry> LocalStorageBackend::Open() {
  std::vector<Entry> entries;
  const OwnedText text(tycoon_storage_read_all(_prefix.c_str()));
  const auto all = nlohmann::json::parse(text ? text.get() : "{}", nullptr, false);
  if (!all.is_object()) {
    Log::Error("[KeyValueStore] the browser's storage could not be read; starting from defaults");
    return entries;
  }
  for (const auto& [key, stored] : all.items()) {
    auto value = stored.is_string() ? StoredValueCodec::Decode(stored.get<std::string>())
                                    : std::nullopt;
    if (!value) {
      // Left where it is: not ours to remove, and the key reads as missing.
      Log::Warning("[KeyValueStore] ignoring unreadable stored value of " + key);
      continue;
    }
    entries.push_back({key, std::move(*value)});
  }
  return entries;
}

namespace {

// [key, stored text] pairs as the page takes them.
std::string PairsOf(const std::vector<StorageBackend::Entry>& entries) {
  auto batch = nlohmann::json::array();
  for (const auto& entry : entries) {
    batch.push_back({entry.key, StoredValueCodec::Encode(entry.value)});
  }
  return batch.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace

WriteResult LocalStorageBackend::ReplaceAll(const std::vector<Entry>& entries) {
  const OwnedText failure(tycoon_storage_replace(_prefix.c_str(), PairsOf(entries).c_str()));
  if (failure) return WriteResult::Failed(failure.get());
  return WriteResult::Written();
}

WriteResult LocalStorageBackend::WriteBatch(const std::vector<Entry>& entries) {
  const std::string text = PairsOf(entries);
  const OwnedText failure(tycoon_storage_write(_prefix.c_str(), text.c_str()));
  const bool failing = failure != nullptr;
  if (failing != _failing) {
    _failing = failing;
    tycoon_storage_failing(failing);
  }
  if (failing) return WriteResult::Failed(failure.get());
  return WriteResult::Written();
}

}  // namespace tycoon
