/*
 * Keeps running play totals in memory and mirrors them to the key-value store. Awake notes whether
 * the save already holds money, and Start then loads the saved values, settles the first start
 * date, counts a session and subscribes to the deposit, the income rate and, if set, the ads. From
 * there the event handlers do the work, beside a once-a-second routine that counts time. Counts
 * and records are written as they change, while the two earned totals are only marked as changed
 * and wait for Flush, which has to run before the store commits.
 */
#include "ui/model/PlayStatistics.h"

#include <chrono>
#include <numeric>
#include <string>

#include "economy/DateUtils.h"
#include "economy/Deposit.h"
#include "economy/IncomeRate.h"
#include "economy/SavedAmount.h"
#include "numerics/WholeNumberText.h"
#include "rewards/Appoint.h"

namespace tycoon {
namespace {

BigRational ReadAmount(const KeyValueStore& store, const SavedKey& key) {
  const std::string text = key.ReadAmountText(store, key.Name(), "0");
  // ReadAmountText hands back only texts that parse.
  return BigRational(*WholeNumberText::Parse(text));
}

}  // namespace

// Nothing derives this list from the declarations: a key added to the class has to be added here
// too. It now holds 6 keys, then the 7 video counts, then 4 more, 17 in all.
std::vector<SavedKey> PlayStatistics::SavedKeys() {
  std::vector<SavedKey> keys{EarnedInAllSave,    EarnedThisRunSave, PlayedSecondsSave,
                             SessionsSave,       ResetPurchasesSave, GoldPurchasesSave};
  keys.insert(keys.end(), VideoSaves.begin(), VideoSaves.end());
  keys.insert(keys.end(), {BestIncomeSave, LargestOfflineSave, FirstStartSave, CountedSinceSave});
  return keys;
}

PlayStatistics::PlayStatistics(KeyValueStore& store, const UtcClock& clock,
                               RoutineScheduler& routines, Deposit& deposit, IncomeRate& incomeRate)
    : _store(store), _clock(clock), _routines(routines), _deposit(deposit), _incomeRate(incomeRate) {}

void PlayStatistics::Awake() {
  // Money is saved from the first purchase or income on; a save without it was never played.
  // Asked now: starts of the other objects write the save.
  _playedBefore = _store.HasKey(SaveKeys::MoneyKey);
}

void PlayStatistics::Start() {
  _earnedInAll = ReadAmount(_store, EarnedInAllSave);
  _earnedThisRun = ReadAmount(_store, EarnedThisRunSave);
  _playedSeconds = PlayedSecondsSave.ReadInt(_store, PlayedSecondsSave.Name());
  _sessions = SessionsSave.ReadInt(_store, SessionsSave.Name());
  _purchasesByReset = ResetPurchasesSave.ReadInt(_store, ResetPurchasesSave.Name());
  _purchasesByGold = GoldPurchasesSave.ReadInt(_store, GoldPurchasesSave.Name());
  // VideoKinds, VideoSaves and _videos share one index: 1 is IncreaseGold, GoldVideosKey and its
  // count. Reordering one array alone would credit saved counts to another reward.
  for (std::size_t i = 0; i < VideoSaves.size(); ++i) {
    _videos[i] = VideoSaves[i].ReadInt(_store, VideoSaves[i].Name());
  }
  _bestIncome = ReadAmount(_store, BestIncomeSave);
  _largestOffline = ReadAmount(_store, LargestOfflineSave);

  // The earliest representable time stands for "no date saved", since no real start can equal it.
  const UtcTime none = UtcTime::min();
  const UtcTime saved = DateUtils::GetDateTime(_store, FirstStartSave.Name(), none);
  if (saved == none) {
    const UtcTime now = _clock.UtcNow();
    DateUtils::SetDateTime(_store, FirstStartSave.Name(), now);
    // Memory keeps whole seconds, rounded down: a start at 12:00:05.9 is held as 12:00:05.
    _firstStart = std::chrono::floor<std::chrono::seconds>(now);
    // A save played before these counts: they begin now, and the screen says so.
    if (_playedBefore) _store.SetInt(CountedSinceSave.Name(), 1);
  } else {
    _firstStart = saved;
  }
  // Read back from the store, so a flag set just above and one set in an earlier run arrive the
  // same way. Later runs find a saved date, skip the branch above and still see the flag.
  _countedSince = CountedSinceSave.ReadFlag(_store, CountedSinceSave.Name());

  Increment(_sessions);
  Write(SessionsSave, _sessions);

  // Handlers are attached only after the loads above, which would otherwise overwrite whatever an
  // early event had added.
  _subscriptions.Add(_deposit.MoneyEarned, [this](const BigRational& amount) { OnEarned(amount); });
  _subscriptions.Add(_deposit.ReturnedFromAway, [this] {
    Increment(_sessions);
    Write(SessionsSave, _sessions);
  });
  // Anything not paid with money counts as a gold purchase, and leaves the run's earnings as they
  // are.
  _subscriptions.Add(_deposit.InvestorsBought, [this](const BigRational&, Deposit::Currency paid) {
    if (paid == Deposit::Currency::Money) {
      Increment(_purchasesByReset);
      Write(ResetPurchasesSave, _purchasesByReset);
      // A new run begins with the reset.
      _earnedThisRun = BigRational::Zero();
      // Marks the zero for the next Flush. Without it, a run that has earned nothing yet would
      // leave the previous run's total in the store.
      _earnedUnsaved = true;
    } else {
      Increment(_purchasesByGold);
      Write(GoldPurchasesSave, _purchasesByGold);
    }
  });
  _subscriptions.Add(_deposit.OfflineCollected, [this](const BigRational& paid) {
    // Only a strictly larger payment is a record: with 50 stored, another 50 writes nothing and 51
    // replaces it.
    if (paid <= _largestOffline) return;
    _largestOffline = paid;
    SavedAmount::Write(_store, LargestOfflineSave.Name(), _largestOffline);
  });
  _subscriptions.Add(_incomeRate.Counted, [this](const BigRational& perSecond) {
    if (perSecond <= _bestIncome) return;
    _bestIncome = perSecond;
    SavedAmount::Write(_store, BestIncomeSave.Name(), _bestIncome);
  });
  // The pointer is looked at only here, so ads set after this point would not be subscribed to.
  if (_ads) {
    _subscriptions.Add(_ads->RewardDelivered, [this](RewardType kind) {
      for (std::size_t i = 0; i < VideoKinds.size(); ++i) {
        if (VideoKinds[i] != kind) continue;
        Increment(_videos[i]);
        Write(VideoSaves[i], _videos[i]);
      }
    });
  }

  // Time played is game time: a hidden page has no frames and plays nothing.
  bool first = true;
  // The first pass only asks for the wait, so a second is counted after it has passed, not before.
  // The flag lives in the lambda's own copy, which is why the lambda is mutable. Ticked comes
  // last, so listeners read the grown time.
  _routines.Start([this, first]() mutable -> RoutineWait {
    if (!first) {
      Increment(_playedSeconds);
      Write(PlayedSecondsSave, _playedSeconds);
      Ticked.Raise();
    }
    first = false;
    return Period;
  });
}

void PlayStatistics::OnEarned(const BigRational& amount) {
  _earnedInAll += amount;
  _earnedThisRun += amount;
  _earnedUnsaved = true;
}

// Both totals are written together, even if only one changed, and a call with nothing new costs no
// write. The best income and the largest offline collection do not pass through here.
void PlayStatistics::Flush() {
  if (!_earnedUnsaved) return;
  _earnedUnsaved = false;
  SavedAmount::Write(_store, EarnedInAllSave.Name(), _earnedInAll);
  SavedAmount::Write(_store, EarnedThisRunSave.Name(), _earnedThisRun);
}

std::int32_t PlayStatistics::Videos(RewardType kind) const {
  for (std::size_t i = 0; i < VideoKinds.size(); ++i) {
    if (VideoKinds[i] == kind) return _videos[i];
  }
  return 0;
}

// Added up in 64 bits because seven full counts make 15032385529, far above what 32 bits hold; the
// result is then capped at Most.
std::int32_t PlayStatistics::AllVideos() const {
  std::int64_t sum = std::accumulate(_videos.begin(), _videos.end(), std::int64_t{0});
  return sum > Most ? Most : static_cast<std::int32_t>(sum);
}

// A count stops at Most instead of overflowing, which for a signed integer is undefined behaviour.
void PlayStatistics::Increment(std::int32_t& count) {
  if (count < Most) ++count;
}

void PlayStatistics::Write(const SavedKey& key, std::int32_t value) {
  _store.SetInt(key.Name(), value);
}

}  // namespace tycoon
