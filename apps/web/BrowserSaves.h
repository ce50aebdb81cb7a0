#pragma once

#include <string>
#include <variant>

#include "game/Game.h"
#include "game/SaveBackups.h"
#include "platform/CachedKeyValueStore.h"
#include "savefile/SaveText.h"

namespace tycoon {

// The page's saves dialog on the game's side: the whole save exported as a save text, a pasted
// or chosen text checked and previewed, the rolling backups listed, and an import or a restore
// carried out: the running game kept as a backup first, then stopped, then its save replaced;
// the page then loads again and the game starts on the new save. The page asks through the
// exported tycoon_saves_* calls, handing its text over Module.host.saves, and gets one JSON
// answer back the same way. The backups are the game's (made with a shelf under ShelfPrefix);
// `store` is the game's store, whose entries are the whole save.
class BrowserSaves {
 public:
  static constexpr const char* ShelfPrefix = "tycoon-backups/";

  BrowserSaves(Game& game, CachedKeyValueStore& store, const char* storagePrefix);
  ~BrowserSaves();
  BrowserSaves(const BrowserSaves&) = delete;
  BrowserSaves& operator=(const BrowserSaves&) = delete;

  std::string Export() const;
  std::string Check(const std::string& text) const;
  std::string CheckBackup(const std::string& name) const;
  std::string Import(const std::string& text);
  std::string Restore(const std::string& name);
  std::string ListBackups() const;

 private:
  std::string Replace(const std::variant<SaveText::Contents, SaveText::Refusal>& read);
  std::string Answer(const std::variant<SaveText::Contents, SaveText::Refusal>& read) const;

  Game& _game;
  std::string _storagePrefix;
  CachedKeyValueStore& _store;
  SaveBackups& _backups;  // the game's: it outlives the game's Shutdown
};

}  // namespace tycoon
