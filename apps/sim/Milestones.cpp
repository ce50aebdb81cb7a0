/*
 * Records milestones in the order they are reached, each key once, and converts them to and from
 * JSON and into a table. The set of keys decides whether a milestone is new, while the list holds
 * the rows to show. A key can be known without having a row, so KeysWithoutEntry names those keys
 * and FromEntries takes them back beside the entries.
 */
#include "Milestones.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace tycoon {

bool Milestones::ReachOnce(const std::string& key, const Entry& entry) {
  // The insertion both tests and records the key: its second value is false when the key was
  // already there.
  if (!_keys.insert(key).second) return false;
  _entries.push_back(entry);
  // The key argument replaces whatever key the entry came with, so the row and the set agree.
  _entries.back().key = key;
  return true;
}

nlohmann::json Milestones::ToJson(const Entry& e) {
  nlohmann::json json = {{"t", e.playSeconds}, {"what", e.what}, {"money", e.money},
                         {"investors", e.investors}};
  // An empty key and a negative active time mean "not set" and are left out; EntryFromJson puts
  // the same values back.
  if (!e.key.empty()) json["key"] = e.key;
  if (e.activeSeconds >= 0) json["active"] = e.activeSeconds;
  return json;
}

Milestones::Entry Milestones::EntryFromJson(const nlohmann::json& json) {
  // The first four fields must be present, as at() throws without them; the last two have
  // defaults.
  return Entry{json.at("t").get<double>(), json.at("what").get<std::string>(),
               json.at("money").get<std::string>(), json.at("investors").get<std::string>(),
               json.value("key", std::string()), json.value("active", -1.0)};
}

Milestones Milestones::FromEntries(std::vector<Entry> entries,
                                   const std::vector<std::string>& keys) {
  Milestones milestones;
  milestones._keys.insert(keys.begin(), keys.end());
  for (const Entry& e : entries) {
    // Keys found in both places collapse in the set, so callers need to pass only those that no
    // entry carries.
    if (!e.key.empty()) milestones._keys.insert(e.key);
  }
  milestones._entries = std::move(entries);
  return milestones;
}

std::vector<std::string> Milestones::KeysWithoutEntry() const {
  std::set<std::string> carried;
  for (const Entry& e : _entries) {
    if (!e.key.empty()) carried.insert(e.key);
  }
  std::vector<std::string> keys;
  for (const std::string& key : _keys) {
    if (carried.count(key) == 0) keys.push_back(key);
  }
  return keys;
}

Milestones Milestones::FromOldJson(const nlohmann::json& json) {
  Milestones milestones;
  if (!json.is_object()) return milestones;
  // Either part may be absent. Unlike in FromEntries, the keys come from this list alone, not from
  // the entries.
  if (json.contains("keys")) milestones._keys = json.at("keys").get<std::set<std::string>>();
  if (json.contains("entries")) {
    for (const auto& e : json.at("entries")) milestones._entries.push_back(EntryFromJson(e));
  }
  return milestones;
}

std::string Milestones::FormatPlayTime(double seconds) {
  // 93784.6 seconds are cut to 93784 and printed as "1d 02:03:04".
  const long long total = static_cast<long long>(std::floor(seconds));
  char text[64];
  std::snprintf(text, sizeof text, "%lldd %02lld:%02lld:%02lld", total / 86400,
                total % 86400 / 3600, total % 3600 / 60, total % 60);
  return text;
}

void Milestones::PrintTable(std::ostream& out) const {
  // Starts at the length of the heading "milestone", so the column fits it even with no entries.
  std::size_t width = 9;
  for (const Entry& e : _entries) width = std::max(width, e.what.size());
  auto pad = [](const std::string& text, std::size_t n) {
    return text + std::string(n > text.size() ? n - text.size() : 0, ' ');
  };
  out << "| " << pad("play time", 12) << " | " << pad("milestone", width) << " | "
      << pad("money", 10) << " | investors |\n";
  out << "|" << std::string(14, '-') << "|" << std::string(width + 2, '-') << "|"
      << std::string(12, '-') << "|-----------|\n";
  for (const Entry& e : _entries) {
    out << "| " << pad(FormatPlayTime(e.playSeconds), 12) << " | " << pad(e.what, width) << " | "
        << pad(e.money, 10) << " | " << pad(e.investors, 9) << " |\n";
  }
}

}  // namespace tycoon
