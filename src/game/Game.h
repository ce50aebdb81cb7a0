#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "engine/FrameLoop.h"
#include "engine/UtcClock.h"
#include "game/AbsenceCounter.h"
#include "game/BackupSchedule.h"
#include "game/GameModel.h"
#include "game/GameScene.h"
#include "game/GameServices.h"
#include "game/GameSetup.h"
#include "game/SaveBackups.h"
#include "platform/KeyValueStore.h"
#include "services/MainThreadDispatcher.h"
#include "toolkit/WidgetTree.h"

namespace tycoon {

// One run of the game, and the one place where it is put together, in this order: the store and
// the clock it is handed, the frame loop, the models, the backups, the services, the views.
// Every program runs one; none wires the parts by hand.
//
//   Game game(GameSetup{content, std::move(store), std::move(clock), platform, views});
//   game.Start();
//   while (playing) game.Frame(secondsSinceTheLastFrame);
//   game.OnHidden(); ... game.OnShown();  // the host stopped its frames for a while
//   game.Shutdown();  // commits the save and stops; the destructor does it too
class Game {
 public:
  explicit Game(GameSetup setup);
  ~Game();
  Game(const Game&) = delete;
  Game& operator=(const Game&) = delete;

  // A backup of the save as loaded when the last one is old (BackupSchedule), every object's
  // creation phase, then every start phase; a seed shuffles the order of starts, which nothing
  // may depend on.
  void Start(std::optional<std::uint32_t> shuffleSeed = std::nullopt);
  // One frame of `realDeltaSeconds` (capped by the loop); the save is committed at its end.
  // Nothing happens before Start or after Shutdown.
  void Frame(double realDeltaSeconds);
  // Takes the game apart, newest part first: the model commits what the last frame left, and
  // posted main-thread work still queued is dropped with it.
  void Shutdown();
  // The game hidden without being closed (a page in a background tab, a locked phone) counts as
  // closed: the save is committed, and shown again after a while the time away is offered as
  // offline income (AbsenceCounter). True when it was. Nothing happens outside a run.
  void OnHidden();
  bool OnShown();
  // Before the store is read whole between frames (an export, a backup): writes what the running
  // game keeps unsaved within a frame (GameModel::WriteUnsaved).
  void WriteUnsaved();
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
  // Present when the game was given a shelf; kept after Shutdown, until the game is destroyed,
  // so that the backups can still be listed and read once the game has stopped.
  SaveBackups* Backups() { return _backups.get(); }

 private:
  std::unique_ptr<KeyValueStore> _store;
  std::unique_ptr<UtcClock> _clock;
  std::optional<GameSetup::Platform> _platform;
  // A copy of the content for the backups' previews: the model's goes with the model.
  std::unique_ptr<const GameContent> _backupContent;
  std::unique_ptr<SaveBackups> _backups;
  FrameLoop _loop;
  // Made with the services; it outlives the model, whose ad coordinator posts to it.
  std::unique_ptr<MainThreadDispatcher> _dispatcher;
  std::unique_ptr<GameModel> _model;
  std::unique_ptr<AbsenceCounter> _absence;
  std::unique_ptr<BackupSchedule> _schedule;
  std::unique_ptr<GameServices> _services;
  std::unique_ptr<WidgetTree> _tree;
  std::unique_ptr<GameScene> _scene;
};

}  // namespace tycoon
