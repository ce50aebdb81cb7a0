#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/UtcClock.h"
#include "game/GameContent.h"
#include "game/MotionContent.h"
#include "game/ScreenPictures.h"
#include "platform/AnalyticsSdk.h"
#include "platform/AppHost.h"
#include "platform/AudioOutput.h"
#include "platform/BackupShelf.h"
#include "platform/KeyValueStore.h"
#include "platform/RewardedVideoSdk.h"
#include "platform/StorageBackend.h"
#include "platform/StringTables.h"
#include "services/ServiceSettings.h"

namespace tycoon {

// What a Game is made from. The store and the clock become the game's; the platform's services
// and the backup shelf belong to the program and must outlive the game.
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
  // Where the backups of the save are kept (BackupSchedule says when), and how the save's
  // entries are read for them: the store knows them, the game only its KeyValueStore.
  struct Saves {
    using Entries = std::function<std::vector<StorageBackend::Entry>()>;
    BackupShelf& shelf;
    Entries current;    // the whole save now
    Entries lastSaved;  // what the latest commit wrote: the game before this frame's changes
  };

  GameContent content;
  std::unique_ptr<KeyValueStore> store;
  std::unique_ptr<UtcClock> clock;
  // Without a platform the game runs its economy alone (the simulator, the benchmarks); views
  // need the services.
  std::optional<Platform> platform;
  std::optional<Views> views;
  // Without them no backups are made.
  std::optional<Saves> saves = std::nullopt;
};

}  // namespace tycoon
