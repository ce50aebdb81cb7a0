#include "game/SaveBackups.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <utility>

#include "economy/DateUtils.h"

namespace tycoon {

std::vector<std::string> SaveBackups::NamesOf(Kind kind) {
  const char* prefix = kind == Kind::Automatic ? "auto-" : kind == Kind::BeforeReplace ? "kept-" : "invest-";
  const int places = kind == Kind::Automatic ? AutomaticPlaces : RingPlaces;
  std::vector<std::string> names;
  for (int i = 1; i <= places; ++i) names.push_back(prefix + std::to_string(i));
  return names;
}

std::string SaveBackups::AutomaticPlaceFor(UtcTime now) const {
  using std::chrono::duration_cast;
  using std::chrono::seconds;
  struct Held {
    std::string name;
    UtcTime at;
  };
  std::vector<Held> held;
  std::string empty;
  for (const std::string& name : NamesOf(Kind::Automatic)) {
    const auto text = _shelf.Read(name);
    if (!text) {
      if (empty.empty()) empty = name;
      continue;
    }
    const auto read = SaveText::Read(*text);
    const auto* contents = std::get_if<SaveText::Contents>(&read);
    const auto at = contents ? DateUtils::ParseDateTime(contents->exportedAt) : std::nullopt;
    if (!at) return name;  // damaged: it can never be restored
    held.push_back({name, *at});
  }
  // From the new backup back in time. Within the hour, one is kept when it lies at least nine
  // minutes before the last one kept (the schedule makes one every ten, give or take a frame);
  // older, the newest of each hour of the clock within the day and of each day within the week.
  // The oldest of those not kept makes room.
  std::stable_sort(held.begin(), held.end(), [](const Held& a, const Held& b) { return a.at > b.at; });
  const auto secondsOf = [](UtcTime t) { return duration_cast<seconds>(t.time_since_epoch()).count(); };
  UtcTime lastKept = now;
  std::int64_t lastSpan = -1;
  std::string superseded;
  for (const Held& backup : held) {
    const std::int64_t age = duration_cast<seconds>(now - backup.at).count();
    bool kept = false;
    if (age < 3600) {
      kept = duration_cast<seconds>(lastKept - backup.at).count() >= 540;
      if (kept) lastKept = backup.at;
    } else if (age < 7 * 86400) {
      // Hours and days never share a number: an hour's is its start, a day's its start + 1.
      const std::int64_t t = secondsOf(backup.at);
      const std::int64_t span = age < 86400 ? t - t % 3600 : t - t % 86400 + 1;
      kept = span != lastSpan;
      lastSpan = span;
    }
    if (!kept) superseded = backup.name;
  }
  if (!superseded.empty()) return superseded;
  if (!empty.empty()) return empty;
  return held.back().name;  // every place holds a backup still kept: the oldest goes
}

std::string SaveBackups::RingPlaceFor(Kind kind) const {
  // An empty place first, then a damaged one (it can never be restored), then the oldest.
  std::string chosen;
  std::string oldest;
  std::string oldestAt;
  for (const std::string& name : NamesOf(kind)) {
    const auto text = _shelf.Read(name);
    if (!text) return name;
    const auto read = SaveText::Read(*text);
    const auto* contents = std::get_if<SaveText::Contents>(&read);
    if (contents == nullptr) {
      if (chosen.empty()) chosen = name;
      continue;
    }
    if (oldest.empty() || contents->exportedAt < oldestAt) {
      oldest = name;
      oldestAt = contents->exportedAt;
    }
  }
  return chosen.empty() ? oldest : chosen;
}

WriteResult SaveBackups::Keep(Kind kind, std::vector<StorageBackend::Entry> entries,
                              UtcTime now) {
  const std::string place = kind == Kind::Automatic ? AutomaticPlaceFor(now) : RingPlaceFor(kind);
  const auto text = SaveTransfer::Export(std::move(entries), now);
  if (const auto* refusal = std::get_if<SaveText::Refusal>(&text)) {
    return WriteResult::Failed(refusal->message);
  }
  return _shelf.Write(place, std::get<std::string>(text));
}

std::vector<SaveBackups::Slot> SaveBackups::List() const {
  std::vector<Slot> slots;
  for (const Kind kind : {Kind::BeforeReplace, Kind::BeforePurchase, Kind::Automatic}) {
    std::vector<Slot> ring;
    for (const std::string& name : NamesOf(kind)) {
      const auto text = _shelf.Read(name);
      if (!text) continue;
      Slot slot{name, kind, std::nullopt, {}};
      const auto read = SaveText::Read(*text);
      if (const auto* contents = std::get_if<SaveText::Contents>(&read)) {
        slot.preview = SaveTransfer::PreviewOf(*contents, _content);
      } else {
        slot.problem = std::get<SaveText::Refusal>(read).message;
      }
      ring.push_back(std::move(slot));
    }
    // Newest first; the format of the times sorts as text. Damaged ones last.
    std::stable_sort(ring.begin(), ring.end(), [](const Slot& a, const Slot& b) {
      if (!a.preview || !b.preview) return a.preview.has_value() && !b.preview.has_value();
      return a.preview->exportedAt > b.preview->exportedAt;
    });
    for (Slot& slot : ring) slots.push_back(std::move(slot));
  }
  return slots;
}

std::variant<SaveText::Contents, SaveText::Refusal> SaveBackups::Read(std::string_view name) const {
  const auto text = _shelf.Read(name);
  return SaveText::Read(text ? std::string_view(*text) : std::string_view());
}

std::optional<std::string> SaveBackups::NewestOf(Kind kind) const {
  std::optional<std::string> newest;
  for (const std::string& name : NamesOf(kind)) {
    const auto text = _shelf.Read(name);
    if (!text) continue;
    const auto read = SaveText::Read(*text);
    const auto* contents = std::get_if<SaveText::Contents>(&read);
    if (contents != nullptr && (!newest || contents->exportedAt > *newest)) {
      newest = contents->exportedAt;
    }
  }
  return newest;
}

}  // namespace tycoon
