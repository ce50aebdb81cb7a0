#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "engine/FrameLoop.h"
#include "engine/UtcClock.h"
#include "game/GameModel.h"
#include "game/GameScene.h"
#include "game/GameServices.h"
#include "game/GameSetup.h"
#include "platform/KeyValueStore.h"
#include "toolkit/WidgetTree.h"

namespace tycoon {

// One run of the game, and the one place where it is put together, in this order: the store and
// the clock it is handed, the frame loop, the models, the services, the views. Every program
// runs one; none wires the parts by hand.
//
//   Game game(GameSetup{content, std::move(store), std::move(clock), platform, views});
//   game.Start();
//   while (playing) game.Frame(secondsSinceTheLastFrame);
//   game.Shutdown();  // commits the save and stops; the destructor does it too
class Game {
 public:
  explicit Game(GameSetup setup);
  ~Game();
  Game(const Game&) = delete;
  Game& operator=(const Game&) = delete;

  // Every object's creation phase, then every start phase; a seed shuffles the order of starts,
  // which nothing may depend on.
  void Start(std::optional<std::uint32_t> shuffleSeed = std::nullopt);
  // One frame of `realDeltaSeconds` (capped by the loop); the save is committed at its end.
  // Nothing happens before Start or after Shutdown.
  void Frame(double realDeltaSeconds);
  // Takes the game apart, newest part first: the model commits what the last frame left, and
  // posted main-thread work still queued is dropped with it.
  void Shutdown();
  bool IsRunning() const { return _model && _model->IsStarted(); }

  FrameLoop& Loop() { return _loop; }
  const UtcClock& Clock() const { return *_clock; }
  KeyValueStore& Store() { return *_store; }
  GameModel& Model() { return *_model; }
  // Present when the game was given a platform.
  GameServices* Services() { return _services.get(); }
  // Present when the game was given views.
  WidgetTree* Tree() { return _tree.get(); }
  GameScene* Scene() { return _scene.get(); }

 private:
  std::unique_ptr<KeyValueStore> _store;
  std::unique_ptr<UtcClock> _clock;
  std::optional<GameSetup::Platform> _platform;
  FrameLoop _loop;
  std::unique_ptr<GameModel> _model;
  std::unique_ptr<GameServices> _services;
  std::unique_ptr<WidgetTree> _tree;
  std::unique_ptr<GameScene> _scene;
};

}  // namespace tycoon
