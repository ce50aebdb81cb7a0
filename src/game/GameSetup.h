#pragma once

#include <memory>
#include <optional>

#include "engine/UtcClock.h"
#include "game/GameContent.h"
#include "game/MotionContent.h"
#include "game/ScreenPictures.h"
#include "platform/AnalyticsSdk.h"
#include "platform/AppHost.h"
#include "platform/AudioOutput.h"
#include "platform/KeyValueStore.h"
#include "platform/RewardedVideoSdk.h"
#include "platform/StringTables.h"
#include "services/ServiceSettings.h"

namespace tycoon {

// What a Game is made from. The store and the clock become the game's; the platform's services
// belong to the program and must outlive the game.
struct GameSetup {
  // The platform side of the game's services.
  struct Platform {
    const ServiceSettings& settings;
    RewardedVideoSdk& adSdk;
    AnalyticsSdk& analyticsSdk;
    AudioOutput& audio;
    AppHost& app;
  };
  // What the views are made from, beside the content.
  struct Views {
    StringTables& strings;
    const ScreenPictures& pictures;
    const MotionContent& motion;
  };

  GameContent content;
  std::unique_ptr<KeyValueStore> store;
  std::unique_ptr<UtcClock> clock;
  // Without a platform the game runs its economy alone (the simulator, the benchmarks); views
  // need the services.
  std::optional<Platform> platform;
  std::optional<Views> views;
};

}  // namespace tycoon
