#include "platform/MemoryStringTables.h"

#include <utility>

namespace tycoon {

MemoryStringTables::MemoryStringTables(std::vector<StringTable> tables)
    : _tables(std::move(tables)), _loaded(true) {}

void MemoryStringTables::Lookup(std::string_view table, std::string_view key, Done done) {
  // While earlier lookups are still being completed, a new one queues behind them, so that the
  // order asked is the order done.
  if (!_loaded || _completing) {
    _pending.push_back(Pending{std::string(table), std::string(key), std::move(done)});
    return;
  }
  done(Text(table, key));
}

void MemoryStringTables::Load(std::vector<StringTable> tables) {
  _tables = std::move(tables);
  _loaded = true;
  if (_completing) return;
  _completing = true;
  while (!_pending.empty()) {
    Pending next = std::move(_pending.front());
    _pending.pop_front();
    next.done(Text(next.table, next.key));
  }
  _completing = false;
}

std::string MemoryStringTables::Text(std::string_view table, std::string_view key) const {
  for (const StringTable& candidate : _tables) {
    if (candidate.Name() != table) continue;
    if (const std::string* text = candidate.Find(key)) return *text;
  }
  return std::string(key);
}

}  // namespace tycoon
