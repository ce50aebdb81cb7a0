#include "game/SaveBackups.h"

#include <algorithm>
#include <utility>

namespace tycoon {

std::vector<std::string> SaveBackups::NamesOf(Kind kind) {
  const bool automatic = kind == Kind::Automatic;
  const int places = automatic ? AutomaticPlaces : BeforeReplacePlaces;
  std::vector<std::string> names;
  for (int i = 1; i <= places; ++i) {
    names.push_back((automatic ? "auto-" : "kept-") + std::to_string(i));
  }
  return names;
}

WriteResult SaveBackups::Keep(Kind kind, std::vector<StorageBackend::Entry> entries,
                              UtcTime now) {
  // An empty place first, then a damaged one (it can never be restored), then the oldest.
  std::string chosen;
  std::string oldest;
  std::string oldestAt;
  for (const std::string& name : NamesOf(kind)) {
    const auto text = _shelf.Read(name);
    if (!text) {
      chosen = name;
      break;
    }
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
  if (chosen.empty()) chosen = oldest;
  const auto text = SaveTransfer::Export(std::move(entries), now);
  if (const auto* refusal = std::get_if<SaveText::Refusal>(&text)) {
    return WriteResult::Failed(refusal->message);
  }
  return _shelf.Write(chosen, std::get<std::string>(text));
}

std::vector<SaveBackups::Slot> SaveBackups::List() const {
  std::vector<Slot> slots;
  for (const Kind kind : {Kind::BeforeReplace, Kind::Automatic}) {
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
