#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "game/Game.h"
#include "platform/BackupShelf.h"
#include "platform/native/SqliteKeyValueStore.h"
#include "platform/native/SqliteStorageBackend.h"
#include "platform/testing/ManualClock.h"
#include "support/BorrowedClock.h"

namespace tycoon::testing {

// One run of the game's economy on a real save file, started like the game starts it. Ending the
// session and opening a new one on the same file is a restart; the clock is the test's, so that
// time away can be chosen. Given a shelf, the game keeps its backups there as the page's does.
class GameSession {
 public:
  GameSession(const std::filesystem::path& save, const GameContent& content, ManualClock& clock,
              std::optional<std::uint32_t> shuffleSeed = std::nullopt,
              BackupShelf* shelf = nullptr)
      : _clock(clock), _game(Setup(save, content, clock, shelf)) {
    _game.Start(shuffleSeed);
  }
  GameSession(const std::filesystem::path& save, const GameContent& content, ManualClock& clock,
              BackupShelf& shelf)
      : GameSession(save, content, clock, std::nullopt, &shelf) {}

  GameModel& Model() { return _game.Model(); }
  Deposit& Wallet() { return Model().Wallet(); }
  Mine& MineAt(std::size_t i) { return Model().MineAt(i); }
  FrameLoop& Loop() { return _game.Loop(); }
  KeyValueStore& Store() { return _game.Store(); }
  // The whole save as the store holds it now.
  std::vector<StorageBackend::Entry> Entries() const { return _store->Entries(); }
  // The game hidden (the host runs no frames) and shown again; true when the time away counted.
  void Hide() { _game.OnHidden(); }
  bool Show() { return _game.OnShown(); }
  // The app quits: the game stops and commits, the session stays for reading.
  void Quit() { _game.Shutdown(); }

  // Frames of the game's own cap, with the clock moving along.
  void Play(double seconds) {
    const double end = Loop().Time() + seconds;
    while (Loop().Time() < end - 1e-9) Frame();
  }
  // Plays until the condition holds, tapping the hand-run open mines like a player; false if it
  // did not within the limit.
  bool PlayUntil(const std::function<bool()>& done, double limitSeconds) {
    const double end = Loop().Time() + limitSeconds;
    while (!done()) {
      if (Loop().Time() >= end) return false;
      for (std::size_t i = 0; i < Model().MineCount(); ++i) {
        Mine& mine = Model().MineAt(i);
        if (mine.IsOpened() && !mine.IsAutomated() && !mine.IsMining()) mine.OnMiningClick();
      }
      Frame();
    }
    return true;
  }

 private:
  GameSetup Setup(const std::filesystem::path& save, const GameContent& content,
                  ManualClock& clock, BackupShelf* shelf) {
    auto store = std::make_unique<SqliteKeyValueStore>(save);
    _store = store.get();
    GameSetup setup{content, std::move(store), std::make_unique<BorrowedClock>(clock),
                    std::nullopt, std::nullopt};
    if (shelf) {
      setup.saves.emplace(GameSetup::Saves{*shelf, [this] { return _store->Entries(); },
                                           [save] { return SqliteStorageBackend(save).Open(); }});
    }
    return setup;
  }

  void Frame() {
    const double delta = FrameLoop::DefaultMaxDelta;
    _clock.Advance(std::chrono::microseconds(static_cast<long long>(delta * 1e6)));
    _game.Frame(delta);
  }

  ManualClock& _clock;
  SqliteKeyValueStore* _store = nullptr;  // the game's
  Game _game;
};

}  // namespace tycoon::testing
