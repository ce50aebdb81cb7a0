#pragma once

#include <chrono>
#include <functional>
#include <vector>

#include "economy/Deposit.h"
#include "engine/FrameLoop.h"
#include "engine/Subscriptions.h"
#include "engine/UtcClock.h"
#include "game/SaveBackups.h"
#include "platform/StorageBackend.h"

namespace tycoon {

// When backups are made: automatic ones every ten minutes of play and at a start when the newest
// of them is older than ten minutes, so that short visits are kept too; and, in a set of their
// own, one just before each investor purchase (it resets the mines, and is the step a player most
// often wants back).
// The backup of a purchase holds the game as it was last saved, at the end of the frame before
// the purchase: by the time the wallet tells of new investors, the mines are being reset.
//
//   BackupSchedule schedule(backups, game.Loop(), game.Model().Wallet(), game.Clock(),
//                           [&] { return store.Entries(); }, [&] { return saved.Open(); });
//   schedule.AtStart();  // before game.Start(), while the store holds the save as loaded
class BackupSchedule {
 public:
  using Entries = std::function<std::vector<StorageBackend::Entry>()>;
  static constexpr double PlaySecondsBetween = 600.0;
  static constexpr std::chrono::minutes StartInterval{10};

  // `current` gives the game's entries now, `lastSaved` those of its latest commit.
  BackupSchedule(SaveBackups& backups, FrameLoop& loop, Deposit& wallet, const UtcClock& clock,
                 Entries current, Entries lastSaved);

  void AtStart();

 private:
  void Keep(SaveBackups::Kind kind, const Entries& entries, const char* why);

  SaveBackups& _backups;
  FrameLoop& _loop;
  const UtcClock& _clock;
  Entries _current;
  Entries _lastSaved;
  BigRational _investors;
  double _played = 0.0;
  long long _purchaseFrame = -1;
  Subscriptions _subscriptions;
};

}  // namespace tycoon
