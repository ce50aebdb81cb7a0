#pragma once

#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "platform/StringTable.h"
#include "platform/StringTables.h"

namespace tycoon {

// String tables held in memory: loaded at construction (natively, read before the game starts),
// or later by Load (the browser's fetch, or a test that holds lookups back). Lookups asked before
// the load wait and complete, in order, when it comes.
class MemoryStringTables final : public StringTables {
 public:
  MemoryStringTables() = default;
  explicit MemoryStringTables(std::vector<StringTable> tables);

  void Lookup(std::string_view table, std::string_view key, Done done) override;

  // Replaces the tables and completes every waiting lookup in the order asked, including any
  // asked by a completion.
  void Load(std::vector<StringTable> tables);
  bool IsLoaded() const { return _loaded; }
  std::size_t PendingCount() const { return _pending.size(); }

 private:
  struct Pending {
    std::string table;
    std::string key;
    Done done;
  };

  std::string Text(std::string_view table, std::string_view key) const;

  std::vector<StringTable> _tables;
  bool _loaded = false;
  bool _completing = false;
  std::deque<Pending> _pending;
};

}  // namespace tycoon
