#include "game/BackupSchedule.h"

#include <string>
#include <utility>

#include "economy/DateUtils.h"
#include "engine/Log.h"

namespace tycoon {

BackupSchedule::BackupSchedule(SaveBackups& backups, FrameLoop& loop, Deposit& wallet,
                               const UtcClock& clock, Entries current, Entries lastSaved)
    : _backups(backups),
      _loop(loop),
      _clock(clock),
      _current(std::move(current)),
      _lastSaved(std::move(lastSaved)),
      _investors(wallet.Investors()) {
  // After the frame's commit: the backup and the save then hold the same game.
  _subscriptions.Add(_loop.EndOfFramePhase, [this] {
    _played += _loop.DeltaTime();
    if (_played < PlaySecondsBetween) return;
    _played = 0.0;
    Keep(SaveBackups::Kind::Automatic, _current, "ten minutes of play");
  });
  _subscriptions.Add(wallet.InvestorsEvent, [this](const BigRational& investors) {
    // The wallet also tells of its investors when it starts; a purchase is a rise during play,
    // and one purchase may tell of it more than once.
    const bool bought = _loop.FrameCount() > 0 && investors > _investors;
    _investors = investors;
    if (!bought || _purchaseFrame == _loop.FrameCount()) return;
    _purchaseFrame = _loop.FrameCount();
    Keep(SaveBackups::Kind::BeforePurchase, _lastSaved, "an investor purchase");
  });
}

void BackupSchedule::AtStart() {
  const auto newest = _backups.NewestOf(SaveBackups::Kind::Automatic);
  if (newest && *newest > DateUtils::FormatDateTime(_clock.UtcNow() - StartInterval)) return;
  Keep(SaveBackups::Kind::Automatic, _current, "a start");
}

void BackupSchedule::Keep(SaveBackups::Kind kind, const Entries& entries, const char* why) {
  auto kept = entries();
  if (kept.empty()) return;  // a game not yet begun has nothing to keep
  if (const WriteResult written =
          _backups.Keep(kind, std::move(kept), _clock.UtcNow());
      !written) {
    Log::Warning(std::string("[Backups] no backup at ") + why + ": " + written.Error());
  }
}

}  // namespace tycoon
