#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>

#include "game/Game.h"
#include "platform/native/SqliteKeyValueStore.h"
#include "platform/testing/ManualClock.h"
#include "support/BorrowedClock.h"

namespace tycoon::testing {

// One run of the game's economy on a real save file, started like the game starts it. Ending the
// session and opening a new one on the same file is a restart; the clock is the test's, so that
// time away can be chosen.
class GameSession {
 public:
  GameSession(const std::filesystem::path& save, const GameContent& content, ManualClock& clock,
              std::optional<std::uint32_t> shuffleSeed = std::nullopt)
      : _clock(clock),
        _game(GameSetup{content, std::make_unique<SqliteKeyValueStore>(save),
                        std::make_unique<BorrowedClock>(clock), std::nullopt, std::nullopt}) {
    _game.Start(shuffleSeed);
  }

  GameModel& Model() { return _game.Model(); }
  Deposit& Wallet() { return Model().Wallet(); }
  Mine& MineAt(std::size_t i) { return Model().MineAt(i); }
  FrameLoop& Loop() { return _game.Loop(); }
  KeyValueStore& Store() { return _game.Store(); }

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
  void Frame() {
    const double delta = FrameLoop::DefaultMaxDelta;
    _clock.Advance(std::chrono::microseconds(static_cast<long long>(delta * 1e6)));
    _game.Frame(delta);
  }

  ManualClock& _clock;
  Game _game;
};

}  // namespace tycoon::testing
