#include "platform/web/LocalStorageBackend.h"

#include <emscripten.h>

#include <cstdlib>
#include <memory>
#include <nlohmann/json.hpp>
#include <utility>

#include "engine/Log.h"
#include "platform/StoredValueCodec.h"
#include "platform/web/OwnedText.h"

namespace {

// Every stored entry under the prefix as a JSON object of key to stored text (null for a value
// that could not be handed over); null when the storage cannot be read at all.
EM_JS(char*, tycoon_storage_read_all, (const char* prefix), {
  const all = Module.host.storage.readAll(UTF8ToString(prefix));
  return all === null ? 0 : tycoonNewString(all);
});

// How many keys were moved aside, or -1 when they could not be.
EM_JS(int, tycoon_storage_keep_aside, (const char* prefix), {
  return Module.host.storage.keepAside(UTF8ToString(prefix));
});

// Writes a JSON array of [key, stored text] pairs; returns null, or the browser's reason.
EM_JS(char*, tycoon_storage_write, (const char* prefix, const char* batch), {
  const error = Module.host.storage.writeBatch(UTF8ToString(prefix), UTF8ToString(batch));
  return error === null ? 0 : tycoonNewString(error);
});

EM_JS(char*, tycoon_storage_stage, (const char* prefix, const char* entries), {
  const error = Module.host.storage.stage(UTF8ToString(prefix), UTF8ToString(entries));
  return error === null ? 0 : tycoonNewString(error);
});

EM_JS(void, tycoon_storage_drop_staged, (const char* prefix), {
  Module.host.storage.dropStaged(UTF8ToString(prefix));
});

EM_JS(char*, tycoon_storage_switch, (const char* prefix), {
  const error = Module.host.storage.switchToStaged(UTF8ToString(prefix));
  return error === null ? 0 : tycoonNewString(error);
});

EM_JS(void, tycoon_storage_failing, (bool failing), {
  Module.host.storage.showFailing(failing);
});

}  // namespace

namespace tycoon {

LocalStorageBackend::LocalStorageBackend(std::string prefix) : _prefix(std::move(prefix)) {}

std::vector<StorageBackend::Entry> LocalStorageBackend::Open() {
  std::vector<Entry> entries;
  _report = {};
  const OwnedText text(tycoon_storage_read_all(_prefix.c_str()));
  const auto all = text ? nlohmann::json::parse(text.get(), nullptr, false) : nlohmann::json();
  if (!all.is_object()) {
    const int moved = tycoon_storage_keep_aside(_prefix.c_str());
    _report.keptAside = true;
    if (moved < 0) {
      _readOnly = true;
      Log::Error("[KeyValueStore] the browser's storage could not be read and the save in it "
                 "could not be moved aside; it is left as it is and nothing is saved over it");
    } else {
      Log::Error("[KeyValueStore] the browser's storage could not be read; its " +
                 std::to_string(moved) + " saved values are kept aside and the game starts "
                 "from defaults");
    }
    return entries;
  }
  for (const auto& [key, stored] : all.items()) {
    auto value = stored.is_string() ? StoredValueCodec::Decode(stored.get<std::string>())
                                    : std::nullopt;
    if (!value) {
      // Left where it is until the game writes the key: it reads as missing.
      Log::Warning("[KeyValueStore] ignoring unreadable stored value of " + key);
      _report.unreadableKeys.push_back(key);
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

WriteResult ResultOf(const OwnedText& failure) {
  if (failure) return WriteResult::Failed(failure.get());
  return WriteResult::Written();
}

}  // namespace

WriteResult LocalStorageBackend::Stage(const std::vector<Entry>& entries) {
  return ResultOf(OwnedText(tycoon_storage_stage(_prefix.c_str(), PairsOf(entries).c_str())));
}

void LocalStorageBackend::DropStaged() { tycoon_storage_drop_staged(_prefix.c_str()); }

WriteResult LocalStorageBackend::SwitchToStaged() {
  return ResultOf(OwnedText(tycoon_storage_switch(_prefix.c_str())));
}

WriteResult LocalStorageBackend::WriteBatch(const std::vector<Entry>& entries) {
  if (_readOnly) {
    return WriteResult::Failed("the saved game in this browser could not be read, so nothing is "
                               "saved over it");
  }
  const std::string text = PairsOf(entries);
  const OwnedText failure(tycoon_storage_write(_prefix.c_str(), text.c_str()));
  const bool failing = failure != nullptr;
  if (failing != _failing) {
    _failing = failing;
    tycoon_storage_failing(failing);
  }
  return ResultOf(failure);
}

}  // namespace tycoon
