/*
 * Serves reads from a map of slots and lets only Commit write to the backend. The constructor
 * fills the map with clean slots; the setters change a slot and, unless the value stays the same,
 * mark it dirty; Commit turns the dirty slots into their stored form and sends them as one batch.
 * A key is in the dirty list exactly when its slot's flag is set, and both change together.
 * ToStored makes the decimal text of whole numbers, for Commit and Entries alike.
 */
#include "platform/CachedKeyValueStore.h"

#include <cstdint>
#include <limits>
#include <algorithm>
#include <utility>

#include "engine/Log.h"
#include "numerics/WholeNumberText.h"

namespace tycoon {

CachedKeyValueStore::CachedKeyValueStore(std::unique_ptr<StorageBackend> backend)
    : _backend(std::move(backend)) {
  for (auto& entry : _backend->Open()) {
    Value value = std::visit([](auto&& stored) { return Value(std::move(stored)); },
                             std::move(entry.value));
    _values.insert_or_assign(std::move(entry.key), Slot{std::move(value), false});
  }
  // The report describes the last Open(), so it is asked for only after the loop above has opened
  // the storage.
  for (const std::string& key : _backend->Report().unreadableKeys) NoteUnreadable(key);
}

CachedKeyValueStore::~CachedKeyValueStore() {
  Commit();
  // Whatever is still listed here has failed its last write and is lost with the map.
  if (!_dirtyKeys.empty()) {
    Log::Error("[KeyValueStore] closing with " + std::to_string(_dirtyKeys.size()) +
               " unsaved changes");
  }
}

std::int32_t CachedKeyValueStore::GetInt(std::string_view key, std::int32_t defaultValue) const {
  const auto it = _values.find(key);
  if (it == _values.end()) return defaultValue;
  if (const auto* value = std::get_if<std::int32_t>(&it->second.value)) return *value;
  if (const auto* text = std::get_if<std::string>(&it->second.value)) {
    return IntOfText(*text).value_or(defaultValue);
  }
  const auto& number = std::get<BigInteger>(it->second.value);
  // Checked before the cast: 2147483648 is one past the highest 32-bit integer and gives the
  // default.
  if (number >= std::numeric_limits<std::int32_t>::min() &&
      number <= std::numeric_limits<std::int32_t>::max()) {
    return static_cast<std::int32_t>(number);
  }
  return defaultValue;
}

std::string CachedKeyValueStore::GetString(std::string_view key,
                                           std::string_view defaultValue) const {
  const auto it = _values.find(key);
  if (it == _values.end()) return std::string(defaultValue);
  if (const auto* text = std::get_if<std::string>(&it->second.value)) return *text;
  if (const auto* number = std::get_if<BigInteger>(&it->second.value)) {
    return WholeNumberText::Format(*number);
  }
  if (const auto* number = std::get_if<std::int32_t>(&it->second.value)) {
    return std::to_string(*number);
  }
  return std::string(defaultValue);
}

bool CachedKeyValueStore::HasKey(std::string_view key) const {
  return _values.find(key) != _values.end();
}

void CachedKeyValueStore::SetInt(std::string_view key, std::int32_t value) { Set(key, value); }

void CachedKeyValueStore::SetString(std::string_view key, std::string_view value) {
  Set(key, std::string(value));
}

void CachedKeyValueStore::SetWholeNumber(std::string_view key, const BigInteger& value) {
  const auto it = _values.find(key);
  if (it != _values.end()) {
    if (auto* number = std::get_if<BigInteger>(&it->second.value)) {
      // Assigned in place: money changes many times a frame and keeps its storage.
      if (*number == value) return;
      *number = value;
      MarkDirty(it->second, key);
      return;
    }
    // The text just read from the backend, say: nothing to write.
    const auto* text = std::get_if<std::string>(&it->second.value);
    if (text && *text == WholeNumberText::Format(value)) {
      // Swapping the text "500" for the number 500 leaves the dirty flag as it was, since both are
      // stored as the same text; the next call can then compare numbers without formatting.
      it->second.value = value;
      return;
    }
  }
  Set(key, value);
}

// The flag keeps a key from being listed twice however often it changes between commits, so a
// batch holds one entry per key.
void CachedKeyValueStore::MarkDirty(Slot& slot, std::string_view key) {
  if (slot.dirty) return;
  slot.dirty = true;
  _dirtyKeys.emplace_back(key);
}

StorageBackend::Value CachedKeyValueStore::ToStored(const Value& value) {
  if (const auto* number = std::get_if<BigInteger>(&value)) {
    return WholeNumberText::Format(*number);
  }
  if (const auto* text = std::get_if<std::string>(&value)) return *text;
  return std::get<std::int32_t>(value);
}

// Values of different kinds never compare equal here: the integer 5 set over the text "5" replaces
// it and is written.
void CachedKeyValueStore::Set(std::string_view key, Value value) {
  auto it = _values.find(key);
  if (it == _values.end()) {
    // The new slot starts dirty and its key is listed by hand, since MarkDirty would see the flag
    // and return without listing it.
    _values.emplace(std::string(key), Slot{std::move(value), true});
    _dirtyKeys.emplace_back(key);
    return;
  }
  Slot& slot = it->second;
  // The same value again (the time text within one second, an unchanged flag) costs no write.
  if (slot.value == value) return;
  slot.value = std::move(value);
  MarkDirty(slot, key);
}

std::vector<StorageBackend::Entry> CachedKeyValueStore::Entries() const {
  std::vector<StorageBackend::Entry> entries;
  entries.reserve(_values.size());
  for (const auto& [key, slot] : _values) entries.push_back({key, ToStored(slot.value)});
  std::sort(entries.begin(), entries.end(),
            [](const auto& a, const auto& b) { return a.key < b.key; });
  return entries;
}

void CachedKeyValueStore::Commit() {
  if (_dirtyKeys.empty()) return;
  std::vector<StorageBackend::Entry> batch;
  batch.reserve(_dirtyKeys.size());
  for (const auto& key : _dirtyKeys) {
    // Keys are never removed from the map, so a listed key is always found. The value sent is the
    // one held now, not each step since the last commit.
    batch.push_back({key, ToStored(_values.find(key)->second.value)});
  }

  if (const WriteResult written = _backend->WriteBatch(batch); !written) {
    // Once per streak: a full disk fails every frame until it is mended.
    if (_failedCommits++ == 0) {
      Log::Error("[KeyValueStore] could not save " + std::to_string(batch.size()) +
                 " changes (" + written.Error() + "); keeping them and retrying");
    }
    return;
  }
  // Reached only after a successful write. A flag left set here would make MarkDirty skip that
  // key's later changes, and they would never be saved.
  for (const auto& key : _dirtyKeys) _values.find(key)->second.dirty = false;
  _dirtyKeys.clear();
  if (_failedCommits > 0) {
    Log::Info("[KeyValueStore] saving again after " + std::to_string(_failedCommits) +
              " failed attempts");
    _failedCommits = 0;
  }
}

}  // namespace tycoon
