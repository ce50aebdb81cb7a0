#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "economy/SaveKeys.h"
#include "engine/FrameLoop.h"
#include "game/ContentLoader.h"
#include "game/Game.h"
#include "game/GameModel.h"
#include "game/GameScene.h"
#include "game/GameServices.h"
#include "game/MotionContent.h"
#include "game/ScreenPictures.h"
#include "game/StringTableLoader.h"
#include "platform/MemoryStringTables.h"
#include "platform/testing/ManualClock.h"
#include "platform/testing/MemoryKeyValueStore.h"
#include "platform/testing/RecordingAppHost.h"
#include "platform/testing/RecordingAudioOutput.h"
#include "platform/testing/ScriptedAdSdk.h"
#include "platform/testing/ScriptedAnalyticsSdk.h"
#include "services/ServiceSettings.h"
#include "support/BorrowedClock.h"
#include "support/BorrowedStore.h"
#include "toolkit/WidgetTree.h"

namespace tycoon::testing {

// Plays the whole game headless, with the shipped content, the way a player would: press a
// button by id, let whole frames of game time pass, read any widget, quit and start again on the
// same store. The clock, the ad SDK and the analytics SDK are the test's.
//
//   GameDriver game;                       // a new game on an empty store
//   game.Press("mine-1/open-button");
//   game.Frames(3);
//   EXPECT_EQ(game.TextOf("top-panel/money-text"), "0");
//   game.Restart(std::chrono::hours(2));   // two hours away, then the same save
class GameDriver {
 public:
  static constexpr double FrameSeconds = FrameLoop::DefaultMaxDelta;

  // Without a seed: a first start on an empty store, with the consent dialog over everything.
  // A seed makes a returning player's save (consent given, unless the seed says otherwise) for a
  // test that needs a save that would take long to play to.
  explicit GameDriver(const std::function<void(KeyValueStore&)>& seed = nullptr) {
    if (seed) {
      _store.SetInt(SaveKeys::PrivacyPolicyKey, 1);
      seed(_store);
    }
    Open();
  }
  ~GameDriver() { Close(); }
  GameDriver(const GameDriver&) = delete;
  GameDriver& operator=(const GameDriver&) = delete;

  // Quits (the save is committed), lets the time away pass on the clock, and starts again.
  template <typename Rep, typename Period>
  void Restart(std::chrono::duration<Rep, Period> away) {
    Close();
    _clock.Advance(away);
    Open();
  }
  void Restart() { Restart(std::chrono::seconds(0)); }
  // Quits, changes the save as hours of play would have, and starts again.
  void RestartWith(const std::function<void(KeyValueStore&)>& change) {
    Close();
    change(_store);
    Open();
  }

  // The player's press; true when it reached the button's handlers.
  bool Press(const std::string& id) { return _session->tree.Press(id); }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) Frame();
  }
  // Whole frames until at least this much game time has passed.
  void Play(double seconds) {
    const double end = _session->loop.Time() + seconds;
    while (_session->loop.Time() < end - 1e-9) Frame();
  }

  WidgetTree& Tree() { return _session->tree; }
  const std::string& TextOf(const std::string& id) { return Tree().Get<Text>(id).Content(); }
  const std::string& PictureOf(const std::string& id) { return Tree().Get<Image>(id).Picture(); }
  bool Visible(const std::string& id) { return Tree().GetAny(id).ActiveInHierarchy(); }
  bool Pressable(const std::string& id) { return Tree().Get<Button>(id).IsPressable(); }

  GameModel& Model() { return _session->model; }
  GameServices& Services() { return _session->services; }
  FrameLoop& Loop() { return _session->loop; }
  ManualClock& Clock() { return _clock; }
  MemoryKeyValueStore& Store() { return _store; }
  ScriptedAdSdk& AdSdk() { return _session->adSdk; }
  ScriptedAnalyticsSdk& AnalyticsSdk() { return _session->analyticsSdk; }
  // The system browser, quitting and the back key, as the game used them in this run.
  RecordingAppHost& App() { return _session->app; }

 private:
  static const GameContent& Content() {
    static const GameContent content = ContentLoader::LoadFolder(Folder());
    return content;
  }
  static const std::vector<StringTable>& English() {
    static const std::vector<StringTable> tables = StringTableLoader::OfLocale(
        StringTableLoader::LoadFolder(Folder(), Content()), StringTableLoader::DefaultLocale);
    return tables;
  }
  static std::string Folder() { return std::string(TYCOON_SOURCE_DIR) + "/content"; }

  // One run of the game on the test's store and clock, with the test's platform.
  struct Session {
    explicit Session(GameDriver& driver)
        : settings(ServiceSettings::Load(Folder() + "/settings.json")),
          pictures(ScreenPictures::Load(Folder())),
          motion(MotionContent::LoadFolder(Folder())),
          strings(English()),
          game(GameSetup{Content(), std::make_unique<BorrowedStore>(driver._store),
                         std::make_unique<BorrowedClock>(driver._clock),
                         GameSetup::Platform{settings, adSdk, analyticsSdk, audio, app},
                         GameSetup::Views{strings, pictures, motion}}),
          loop(game.Loop()),
          tree(*game.Tree()),
          model(game.Model()),
          services(*game.Services()) {
      // A player who watches every video to its end, unless a test says otherwise.
      adSdk.WatchEveryVideo(true);
    }

    ServiceSettings settings;
    ScreenPictures pictures;
    MotionContent motion;
    ScriptedAdSdk adSdk;
    ScriptedAnalyticsSdk analyticsSdk;
    RecordingAudioOutput audio;
    RecordingAppHost app;
    MemoryStringTables strings;
    Game game;
    FrameLoop& loop;
    WidgetTree& tree;
    GameModel& model;
    GameServices& services;
  };

  void Open() {
    _session = std::make_unique<Session>(*this);
    _session->game.Start();
  }
  void Close() {
    _session.reset();  // the game commits, and what its dispatcher still held is dropped
  }
  void Frame() {
    _clock.Advance(std::chrono::microseconds(static_cast<long long>(FrameSeconds * 1e6)));
    _session->game.Frame(FrameSeconds);
  }

  MemoryKeyValueStore _store;
  ManualClock _clock;
  std::unique_ptr<Session> _session;
};

}  // namespace tycoon::testing
