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
    std::string key;        // what ReachOnce knows it by; empty for the ones added every time
    double activeSeconds = -1;  // time in the game itself, time away left out; -1: not known
  };

  // The first time only, by key; true when it was new.
  bool ReachOnce(const std::string& key, const Entry& entry);
  // Every time (investor purchases, offline income).
  void Add(const Entry& entry) { _entries.push_back(entry); }
  bool Has(const std::string& key) const { return _keys.count(key) != 0; }
  const std::vector<Entry>& Entries() const { return _entries; }

  // One entry as a JSON object, and back; the reader throws nlohmann's errors on a wrong shape.
  static nlohmann::json ToJson(const Entry& entry);
  static Entry EntryFromJson(const nlohmann::json& json);
  // The whole list, in the order reached; the keys come from the entries and `keys`.
  static Milestones FromEntries(std::vector<Entry> entries, const std::vector<std::string>& keys);
  // Keys reached that no entry carries (those of saves from before entries carried them).
  std::vector<std::string> KeysWithoutEntry() const;
  // The list as saves before the bookkeeping was split kept it: {"keys": [...], "entries": [...]}.
  static Milestones FromOldJson(const nlohmann::json& json);

  void PrintTable(std::ostream& out) const;
  // "2d 03:04:05"
  static std::string FormatPlayTime(double seconds);

 private:
  std::set<std::string> _keys;
  std::vector<Entry> _entries;
};

}  // namespace tycoon
