#pragma once

#include <string>
#include <variant>
#include <vector>

#include "engine/UtcClock.h"
#include "game/GameContent.h"
#include "platform/StorageBackend.h"
#include "savefile/SaveText.h"

namespace tycoon {

// Moving a whole game out of one save and into another as a save text (SaveText): the export of
// every key, and the preview a player checks before an import replaces the game.
//
//   auto text = SaveTransfer::Export(store.Entries(), clock.UtcNow());   // or why it cannot be
//   auto read = SaveText::Read(pasted);
//   if (auto* contents = std::get_if<SaveText::Contents>(&read)) {
//     SaveTransfer::Preview preview = SaveTransfer::PreviewOf(*contents, content);
//     ... show it, and on confirmation keep a backup, then replace the save with contents->entries
//   }
class SaveTransfer {
 public:
  struct Preview {
    std::string money;      // as the game shows amounts (1.23 K)
    std::string gold;
    std::string investors;
    int minesOpen = 0;
    int mines = 0;
    std::string exportedAt;  // "yyyy-MM-dd HH:mm:ssZ"
  };

  // The save text, or why the game cannot be one (it would hold more than a save may): an export
  // never makes a text that the import would refuse.
  static std::variant<std::string, SaveText::Refusal> Export(
      std::vector<StorageBackend::Entry> entries, UtcTime now);
  static Preview PreviewOf(const SaveText::Contents& contents, const GameContent& content);
  // The preview in one line, for a tool or a log.
  static std::string Describe(const Preview& preview);
};

}  // namespace tycoon
