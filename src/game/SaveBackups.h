#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/UtcClock.h"
#include "game/GameContent.h"
#include "game/SaveTransfer.h"
#include "platform/BackupShelf.h"
#include "platform/StorageBackend.h"
#include "savefile/SaveText.h"

namespace tycoon {

// Backups of the whole save, each a save text on a shelf beside the save, in three sets that never
// take each other's places: the automatic ones (on a schedule), kept by age (the newest of every
// ten minutes for the last hour, of every hour for a day, of every day for a week), and two rings
// of three: the games just before investor purchases and just before an import or a restore
// replaced them, so that a busy schedule never rolls over a step a player wants back.
// An automatic backup takes a damaged place, else one the ages no longer keep, else an empty one;
// a ring's backup an empty place, else a damaged one, else its oldest.
//
//   SaveBackups backups(shelf, content);
//   if (auto kept = backups.Keep(SaveBackups::Kind::Automatic, store.Entries(), clock.UtcNow());
//       !kept) Report(kept.Error());
//   for (const auto& slot : backups.List()) ...   // newest first, damaged ones marked
//   auto read = backups.Read(slot.name);           // Contents, or the reason it is refused
class SaveBackups {
 public:
  enum class Kind { Automatic, BeforeReplace, BeforePurchase };
  // Enough for every age kept: at most 7 within the last hour, 26 more within the day and 7
  // more within the week.
  static constexpr int AutomaticPlaces = 40;
  static constexpr int RingPlaces = 3;

  struct Slot {
    std::string name;  // "auto-1", "kept-2", "invest-3"
    Kind kind = Kind::Automatic;
    // Present when the backup reads back whole; a damaged one has the reason instead.
    std::optional<SaveTransfer::Preview> preview;
    std::string problem;
  };

  SaveBackups(BackupShelf& shelf, const GameContent& content) : _shelf(shelf), _content(content) {}

  // Keeps the entries as a new backup of the kind; when the shelf refused it, the older backups
  // are as they were.
  WriteResult Keep(Kind kind, std::vector<StorageBackend::Entry> entries, UtcTime now);
  // Every backup kept: those before a replacement, then those before a purchase, then the
  // automatic ones, each set newest first.
  std::vector<Slot> List() const;
  std::variant<SaveText::Contents, SaveText::Refusal> Read(std::string_view name) const;
  // When the newest backup of the kind was made ("yyyy-MM-dd HH:mm:ssZ"), if there is one.
  std::optional<std::string> NewestOf(Kind kind) const;
  // The content the previews are made with.
  const GameContent& Content() const { return _content; }

 private:
  static std::vector<std::string> NamesOf(Kind kind);
  // The place a new automatic backup made at `now` takes.
  std::string AutomaticPlaceFor(UtcTime now) const;
  std::string RingPlaceFor(Kind kind) const;

  BackupShelf& _shelf;
  const GameContent& _content;
};

}  // namespace tycoon
