/*
 * Keeps each value in the type it was last set with and converts on reading, so either getter
 * works after either setter. The default is returned for a missing key, or when an integer is
 * asked of text that yields none.
 */
#include "platform/testing/MemoryKeyValueStore.h"

namespace tycoon {

std::int32_t MemoryKeyValueStore::GetInt(std::string_view key, std::int32_t defaultValue) const {
  auto it = _values.find(key);
  if (it == _values.end()) return defaultValue;
  if (const auto* value = std::get_if<std::int32_t>(&it->second)) return *value;
  return KeyValueStore::IntOfText(std::get<std::string>(it->second)).value_or(defaultValue);
}

void MemoryKeyValueStore::SetInt(std::string_view key, std::int32_t value) {
  // Assigns the whole variant, so an integer also replaces a string held under the same key.
  _values.insert_or_assign(std::string(key), Value(value));
}

std::string MemoryKeyValueStore::GetString(std::string_view key,
                                           std::string_view defaultValue) const {
  auto it = _values.find(key);
  if (it == _values.end()) return std::string(defaultValue);
  if (const auto* value = std::get_if<std::string>(&it->second)) return *value;
  // Only two types can be held, so a value that isn't a string must be an integer.
  return std::to_string(std::get<std::int32_t>(it->second));
}

void MemoryKeyValueStore::SetString(std::string_view key, std::string_view value) {
  _values.insert_or_assign(std::string(key), Value(std::string(value)));
}

bool MemoryKeyValueStore::HasKey(std::string_view key) const { return _values.count(key) != 0; }

}  // namespace tycoon
