#include "game/Game.h"

#include <stdexcept>
#include <utility>


namespace tycoon {

Game::Game(GameSetup setup)
    : _store(std::move(setup.store)), _clock(std::move(setup.clock)), _platform(setup.platform) {
  if (!_store || !_clock) throw std::invalid_argument("a game needs a store and a clock");
  if (setup.views && !_platform) throw std::invalid_argument("the views need a platform");
  if (setup.saves) {
    _backupContent = std::make_unique<const GameContent>(setup.content);
    _backups = std::make_unique<SaveBackups>(setup.saves->shelf, *_backupContent);
  }
  // The models: the wallet, the mines and locks, the tutorial and the dialog controller.
  _model = std::make_unique<GameModel>(std::move(setup.content), *_store, *_clock, _loop);
  _absence = std::make_unique<AbsenceCounter>(_model->Wallet(), *_store, *_clock);
  if (setup.saves) {
    _schedule = std::make_unique<BackupSchedule>(*_backups, _loop, _model->Wallet(), *_clock,
                                                 std::move(setup.saves->current),
                                                 std::move(setup.saves->lastSaved));
  }
  // The services join the model's scene and become the economy's partners.
  if (_platform) {
    _dispatcher = std::make_unique<MainThreadDispatcher>();
    _services = std::make_unique<GameServices>(*_model, _platform->settings, _platform->adSdk,
                                               _platform->analyticsSdk, _platform->audio,
                                               _platform->app, *_dispatcher);
  }
  // The views, built on the widget tree and joined to the models and services.
  if (setup.views) {
    _tree = std::make_unique<WidgetTree>();
    _scene = std::make_unique<GameScene>(*_model, *_services, *_tree, setup.views->strings,
                                         setup.views->pictures, setup.views->motion,
                                         _platform->settings);
  }
}

Game::~Game() { Shutdown(); }

void Game::Start(std::optional<std::uint32_t> shuffleSeed) {
  if (!_model) return;
  // While the store still holds the save as loaded.
  if (_schedule) _schedule->AtStart();
  _model->Start(shuffleSeed);
  // Every saved key has been read: a part that could not be read took its default (each with
  // its warning in the log), and the player hears of it once.
  if (_platform && (_store->SaveKeptAside() || !_store->UnreadableKeys().empty())) {
    _platform->app.TellSaveWasReset(_store->SaveKeptAside());
  }
}

void Game::Frame(double realDeltaSeconds) {
  if (!IsRunning()) return;
  _loop.Tick(realDeltaSeconds);
}

void Game::OnHidden() {
  if (!IsRunning()) return;
  WriteUnsaved();
  _absence->OnHidden();
}

void Game::WriteUnsaved() {
  if (IsRunning()) _model->WriteUnsaved();
}

bool Game::OnShown() { return IsRunning() && _absence->OnShown(); }

void Game::Shutdown() {
  if (!_model) return;
  _scene.reset();
  _tree.reset();
  _services.reset();
  _schedule.reset();
  _absence.reset();
  _model.reset();  // commits
  _dispatcher.reset();  // what was still queued goes unrun
}

}  // namespace tycoon
