#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>

#include "engine/FrameLoop.h"
#include "game/GameContent.h"
#include "game/GameModel.h"
#include "platform/native/SqliteKeyValueStore.h"
#include "platform/testing/ManualClock.h"

namespace tycoon {

// One run of the game on a real save file: the store, the frame loop and the model, started like
// the game starts them. Ending the session and opening a new one on the same file is a restart;
// the clock is the test's, so that time away can be chosen.
class GameSession {
 public:
  GameSession(const std::filesystem::path& save, const GameContent& content, ManualClock& clock,
              std::optional<std::uint32_t> shuffleSeed = std::nullopt)
      : _clock(clock),
        _store(std::make_unique<SqliteKeyValueStore>(save)),
        _model(std::make_unique<GameModel>(content, *_store, _clock, _loop)) {
    _model->Start(shuffleSeed);
  }
  ~GameSession() {
    _model.reset();  // commits at shutdown
    _store.reset();
  }

  GameModel& Model() { return *_model; }
  Deposit& Wallet() { return _model->Wallet(); }
  Mine& MineAt(std::size_t i) { return _model->MineAt(i); }
  FrameLoop& Loop() { return _loop; }
  KeyValueStore& Store() { return *_store; }

  // Frames of the game's own cap, with the clock moving along.
  void Play(double seconds) {
    const double end = _loop.Time() + seconds;
    while (_loop.Time() < end - 1e-9) Frame();
  }
  // Plays until the condition holds, tapping the hand-run open mines like a player; false if it
  // did not within the limit.
  bool PlayUntil(const std::function<bool()>& done, double limitSeconds) {
    const double end = _loop.Time() + limitSeconds;
    while (!done()) {
      if (_loop.Time() >= end) return false;
      for (std::size_t i = 0; i < _model->MineCount(); ++i) {
        Mine& mine = _model->MineAt(i);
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
    _loop.Tick(delta);
  }

  ManualClock& _clock;
  FrameLoop _loop;
  std::unique_ptr<SqliteKeyValueStore> _store;
  std::unique_ptr<GameModel> _model;
};

}  // namespace tycoon
