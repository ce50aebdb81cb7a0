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

// Rolling backups of the whole save, each a save text on a shelf beside the save. Two rings: the
// automatic one (on a schedule and before investor purchases) and the one that keeps a game just
// before an import or a restore replaced it, so that a busy schedule never rolls over the game a
// player replaced by mistake. A new backup takes an empty place of its ring, else a damaged one,
// else the oldest.
//
//   SaveBackups backups(shelf, content);
//   if (auto kept = backups.Keep(SaveBackups::Kind::Automatic, store.Entries(), clock.UtcNow());
//       !kept) Report(kept.Error());
//   for (const auto& slot : backups.List()) ...   // newest first, damaged ones marked
//   auto read = backups.Read(slot.name);           // Contents, or the reason it is refused
class SaveBackups {
 public:
  enum class Kind { Automatic, BeforeReplace };
  static constexpr int AutomaticPlaces = 4;
  static constexpr int BeforeReplacePlaces = 3;

  struct Slot {
    std::string name;  // "auto-1", "kept-2"
    Kind kind = Kind::Automatic;
    // Present when the backup reads back whole; a damaged one has the reason instead.
    std::optional<SaveTransfer::Preview> preview;
    std::string problem;
  };

  SaveBackups(BackupShelf& shelf, const GameContent& content) : _shelf(shelf), _content(content) {}

  // Keeps the entries as a new backup of the kind; when the shelf refused it, the older backups
  // are as they were.
  WriteResult Keep(Kind kind, std::vector<StorageBackend::Entry> entries, UtcTime now);
  // Every backup kept, those kept before a replacement first, each ring newest first.
  std::vector<Slot> List() const;
  std::variant<SaveText::Contents, SaveText::Refusal> Read(std::string_view name) const;
  // When the newest backup of the kind was made ("yyyy-MM-dd HH:mm:ssZ"), if there is one.
  std::optional<std::string> NewestOf(Kind kind) const;

 private:
  static std::vector<std::string> NamesOf(Kind kind);

  BackupShelf& _shelf;
  const GameContent& _content;
};

}  // namespace tycoon
