#pragma once

#include <memory>

#include "analytics/GameAnalytics.h"
#include "engine/Subscriptions.h"
#include "game/GameModel.h"
#include "platform/AnalyticsSdk.h"
#include "platform/AudioOutput.h"
#include "platform/RewardedVideoSdk.h"
#include "rewards/Appoint.h"
#include "rewards/IncomeMultiplier.h"
#include "services/AudioPlayer.h"
#include "services/ServiceSettings.h"

namespace tycoon {

// The rewards and app services joined to the game's model: the accelerator, the ad coordinator
// and the analytics gateway enter the model's scene (they start with it), the audio player gets
// its five sources, the economy gets them as its partners, and the main-thread dispatcher runs
// in the frame loop's dispatch phase. Made after the model and before its Start; the model and
// the three platform services must outlive it.
class GameServices {
 public:
  GameServices(GameModel& model, const ServiceSettings& settings, RewardedVideoSdk& adSdk,
               AnalyticsSdk& analyticsSdk, AudioOutput& audioOutput);
  // Takes the services back out of the economy and the frame loop.
  ~GameServices();
  GameServices(const GameServices&) = delete;
  GameServices& operator=(const GameServices&) = delete;

  IncomeMultiplier& Accelerator() { return *_incomeMultiplier; }
  Appoint& Ads() { return *_appoint; }
  Analytics::GameAnalytics& Analytics() { return *_analytics; }
  AudioPlayer& Audio() { return *_audioPlayer; }

 private:
  GameModel& _model;
  std::unique_ptr<AudioSource> _backgroundMusic;
  std::unique_ptr<AudioSource> _coinDrop;
  std::unique_ptr<AudioSource> _open;
  std::unique_ptr<AudioSource> _switch;
  std::unique_ptr<AudioSource> _upgrade;
  std::unique_ptr<AudioPlayer> _audioPlayer;
  IncomeMultiplier* _incomeMultiplier = nullptr;
  Appoint* _appoint = nullptr;
  Analytics::GameAnalytics* _analytics = nullptr;
  Subscriptions _subscriptions;
};

}  // namespace tycoon
