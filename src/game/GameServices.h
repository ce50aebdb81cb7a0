#pragma once

#include <memory>

#include "analytics/GameAnalytics.h"
#include "engine/Subscriptions.h"
#include "game/GameModel.h"
#include "platform/AnalyticsSdk.h"
#include "platform/AppHost.h"
#include "platform/AudioOutput.h"
#include "platform/RewardedVideoSdk.h"
#include "rewards/Appoint.h"
#include "rewards/IncomeMultiplier.h"
#include "services/AudioPlayer.h"
#include "services/MainThreadDispatcher.h"
#include "services/NotationChoice.h"
#include "services/ServiceSettings.h"

namespace tycoon {

// The rewards and app services joined to the game's model: the accelerator, the ad coordinator
// and the analytics gateway enter the model's scene (they start with it), the audio player gets
// its five sources, the economy gets them as its partners, and the main-thread dispatcher runs
// in the frame loop's dispatch phase; the app host (system browser, quit, back key) is handed on
// to the views that need it. Made after the model and before its Start; the model, the four
// platform services and the dispatcher must outlive it (and the dispatcher the model too: the ad
// coordinator, in the model's scene, posts to it).
class GameServices {
 public:
  GameServices(GameModel& model, const ServiceSettings& settings, RewardedVideoSdk& adSdk,
               AnalyticsSdk& analyticsSdk, AudioOutput& audioOutput, AppHost& app,
               MainThreadDispatcher& dispatcher);
  // Takes the services back out of the economy and the frame loop.
  ~GameServices();
  GameServices(const GameServices&) = delete;
  GameServices& operator=(const GameServices&) = delete;

  IncomeMultiplier& Accelerator() { return *_incomeMultiplier; }
  Appoint& Ads() { return *_appoint; }
  Analytics::GameAnalytics& Analytics() { return *_analytics; }
  AudioPlayer& Audio() { return *_audioPlayer; }
  AppHost& App() { return _app; }
  NotationChoice& Notations() { return *_notation; }

 private:
  GameModel& _model;
  AppHost& _app;
  std::unique_ptr<AudioSource> _backgroundMusic;
  std::unique_ptr<AudioSource> _coinDrop;
  std::unique_ptr<AudioSource> _open;
  std::unique_ptr<AudioSource> _switch;
  std::unique_ptr<AudioSource> _upgrade;
  std::unique_ptr<AudioPlayer> _audioPlayer;
  IncomeMultiplier* _incomeMultiplier = nullptr;
  Appoint* _appoint = nullptr;
  Analytics::GameAnalytics* _analytics = nullptr;
  NotationChoice* _notation = nullptr;
  Subscriptions _subscriptions;
};

}  // namespace tycoon
