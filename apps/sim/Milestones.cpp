#include "Milestones.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace tycoon {

bool Milestones::ReachOnce(const std::string& key, const Entry& entry) {
  if (!_keys.insert(key).second) return false;
  _entries.push_back(entry);
  return true;
}

nlohmann::json Milestones::ToJson() const {
  nlohmann::json entries = nlohmann::json::array();
  for (const Entry& e : _entries) {
    entries.push_back({{"t", e.playSeconds}, {"what", e.what}, {"money", e.money},
                       {"investors", e.investors}});
  }
  return {{"keys", _keys}, {"entries", entries}};
}

Milestones Milestones::FromJson(const nlohmann::json& json) {
  Milestones milestones;
  if (!json.is_object()) return milestones;
  if (json.contains("keys")) milestones._keys = json["keys"].get<std::set<std::string>>();
  if (json.contains("entries")) {
    for (const auto& e : json["entries"]) {
      milestones._entries.push_back(Entry{e.value("t", 0.0), e.value("what", ""),
                                          e.value("money", ""), e.value("investors", "")});
    }
  }
  return milestones;
}

std::string Milestones::FormatPlayTime(double seconds) {
  const long long total = static_cast<long long>(std::floor(seconds));
  char text[64];
  std::snprintf(text, sizeof text, "%lldd %02lld:%02lld:%02lld", total / 86400,
                total % 86400 / 3600, total % 3600 / 60, total % 60);
  return text;
}

void Milestones::PrintTable(std::ostream& out) const {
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
