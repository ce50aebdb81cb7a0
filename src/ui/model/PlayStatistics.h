#pragma once

#include <array>
#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

#include "economy/SaveKeys.h"
#include "engine/Event.h"
#include "engine/RoutineOwner.h"
#include "engine/SceneObject.h"
#include "engine/Subscriptions.h"
#include "engine/UtcClock.h"
#include "numerics/BigRational.h"
#include "platform/KeyValueStore.h"
#include "platform/SavedKey.h"
#include "rewards/RewardType.h"

namespace tycoon {

class Appoint;
class Deposit;
class IncomeRate;

// What the player has done so far, for the statistics screen: money earned in all and in this
// run (since the last investor purchase with money), time played, sessions, investor purchases
// by reset and by gold, videos watched by reward, the best income per second, the largest
// offline collection and the date of the first start. Kept exactly while the game runs; the
// amounts are saved as whole numbers, like every amount of the game.
//
//   statistics.SetAds(&appoint);          // before the start: videos are counted from there
//   statistics.EarnedInAll();             // exact, across investor purchases
//   statistics.Flush(); store.Commit();   // the amounts reach the store once a frame
class PlayStatistics : public SceneObject {
 public:
  static constexpr double Period = 1.0;
  static constexpr std::int32_t Most = std::numeric_limits<std::int32_t>::max();

  // The rewards a video pays, in the order the screen lists them.
  static constexpr std::array<RewardType, 7> VideoKinds{
      RewardType::MultiplyMoney, RewardType::IncreaseGold,  RewardType::OfflineIncome,
      RewardType::FutureIncome,  RewardType::HireManager,   RewardType::HireOptimizer,
      RewardType::HireInsider};

  static constexpr SavedKey EarnedInAllSave = SavedKey::Amount(SaveKeys::MoneyEarnedKey);
  static constexpr SavedKey EarnedThisRunSave = SavedKey::Amount(SaveKeys::RunMoneyEarnedKey);
  static constexpr SavedKey PlayedSecondsSave = SavedKey::Count(SaveKeys::PlayedSecondsKey, 0, 0, Most);
  static constexpr SavedKey SessionsSave = SavedKey::Count(SaveKeys::SessionsKey, 0, 0, Most);
  static constexpr SavedKey ResetPurchasesSave =
      SavedKey::Count(SaveKeys::ResetPurchasesKey, 0, 0, Most);
  static constexpr SavedKey GoldPurchasesSave = SavedKey::Count(SaveKeys::GoldPurchasesKey, 0, 0, Most);
  static constexpr std::array<SavedKey, 7> VideoSaves{
      SavedKey::Count(SaveKeys::AcceleratorVideosKey, 0, 0, Most),
      SavedKey::Count(SaveKeys::GoldVideosKey, 0, 0, Most),
      SavedKey::Count(SaveKeys::OfflineVideosKey, 0, 0, Most),
      SavedKey::Count(SaveKeys::FutureVideosKey, 0, 0, Most),
      SavedKey::Count(SaveKeys::ManagerVideosKey, 0, 0, Most),
      SavedKey::Count(SaveKeys::OptimizerVideosKey, 0, 0, Most),
      SavedKey::Count(SaveKeys::InsiderVideosKey, 0, 0, Most)};
  static constexpr SavedKey BestIncomeSave = SavedKey::Amount(SaveKeys::BestIncomeKey);
  static constexpr SavedKey LargestOfflineSave = SavedKey::Amount(SaveKeys::LargestOfflineKey);
  static constexpr SavedKey FirstStartSave = SavedKey::DateTime(SaveKeys::FirstStartKey);
  // 1 when the save was played before these counts began: the counts start at the date saved as
  // the first start, which is then only when counting began.
  static constexpr SavedKey CountedSinceSave = SavedKey::Flag(SaveKeys::CountedSinceKey);
  static std::vector<SavedKey> SavedKeys();

  PlayStatistics(KeyValueStore& store, const UtcClock& clock, RoutineScheduler& routines,
                 Deposit& deposit, IncomeRate& incomeRate);
  PlayStatistics(const PlayStatistics&) = delete;
  PlayStatistics& operator=(const PlayStatistics&) = delete;

  // Scene wiring, before the start phase; without it no video is counted.
  void SetAds(Appoint* ads) { _ads = ads; }

  void Awake() override;
  void Start() override;
  // Writes the amounts that changed since the last write: money is earned many times a frame,
  // and the store commits once a frame, so they are written once, just before the commit.
  void Flush();

  const BigRational& EarnedInAll() const { return _earnedInAll; }
  const BigRational& EarnedThisRun() const { return _earnedThisRun; }
  std::int32_t PlayedSeconds() const { return _playedSeconds; }
  std::int32_t Sessions() const { return _sessions; }
  std::int32_t PurchasesByReset() const { return _purchasesByReset; }
  std::int32_t PurchasesByGold() const { return _purchasesByGold; }
  std::int32_t Videos(RewardType kind) const;
  std::int32_t AllVideos() const;
  const BigRational& BestIncomePerSecond() const { return _bestIncome; }
  const BigRational& LargestOfflineCollection() const { return _largestOffline; }
  // The first start, or when counting began for an older save (CountedSince); none before the
  // start phase.
  const std::optional<UtcTime>& FirstStart() const { return _firstStart; }
  bool CountedSince() const { return _countedSince; }

  // Once a second, after the time played has grown: what a screen showing these re-reads.
  Event<> Ticked;

 private:
  void OnEarned(const BigRational& amount);
  static void Increment(std::int32_t& count);
  void Write(const SavedKey& key, std::int32_t value);

  KeyValueStore& _store;
  const UtcClock& _clock;
  RoutineOwner _routines;
  Deposit& _deposit;
  IncomeRate& _incomeRate;
  Appoint* _ads = nullptr;

  BigRational _earnedInAll;
  BigRational _earnedThisRun;
  bool _earnedUnsaved = false;
  std::int32_t _playedSeconds = 0;
  std::int32_t _sessions = 0;
  std::int32_t _purchasesByReset = 0;
  std::int32_t _purchasesByGold = 0;
  std::array<std::int32_t, 7> _videos{};
  BigRational _bestIncome;
  BigRational _largestOffline;
  std::optional<UtcTime> _firstStart;
  bool _countedSince = false;
  bool _playedBefore = false;  // seen at creation, before any start writes the save
  Subscriptions _subscriptions;
};

}  // namespace tycoon
