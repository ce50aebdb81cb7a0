#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>

namespace tycoon {

// One table of one locale: key -> text.
class StringTable {
 public:
  StringTable(std::string name, std::string locale, std::unordered_map<std::string, std::string> entries)
      : _name(std::move(name)), _locale(std::move(locale)), _entries(std::move(entries)) {}

  const std::string& Name() const { return _name; }
  const std::string& Locale() const { return _locale; }
  const std::unordered_map<std::string, std::string>& Entries() const { return _entries; }
  // The text, or null when the table has no such key.
  const std::string* Find(std::string_view key) const {
    auto it = _entries.find(std::string(key));
    return it == _entries.end() ? nullptr : &it->second;
  }

 private:
  std::string _name;
  std::string _locale;
  std::unordered_map<std::string, std::string> _entries;
};

}  // namespace tycoon
