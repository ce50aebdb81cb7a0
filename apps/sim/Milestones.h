#pragma once

#include <ostream>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace tycoon {

// When each milestone of a game was reached, in simulated play time, across resumed runs.
class Milestones {
 public:
  struct Entry {
    double playSeconds = 0;
    std::string what;
    std::string money;      // as the player sees it
    std::string investors;
  };

  // The first time only, by key; true when it was new.
  bool ReachOnce(const std::string& key, const Entry& entry);
  // Every time (investor purchases, offline income).
  void Add(const Entry& entry) { _entries.push_back(entry); }
  bool Has(const std::string& key) const { return _keys.count(key) != 0; }
  const std::vector<Entry>& Entries() const { return _entries; }

  nlohmann::json ToJson() const;
  static Milestones FromJson(const nlohmann::json& json);

  void PrintTable(std::ostream& out) const;
  // "2d 03:04:05"
  static std::string FormatPlayTime(double seconds);

 private:
  std::set<std::string> _keys;
  std::vector<Entry> _entries;
};

}  // namespace tycoon
