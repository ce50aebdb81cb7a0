/*
 * Joins a wallet, mines and locks to one frame loop so that tests can play a run step by step.
 * Mines and locks are added first; Start then hands them to the deposit and starts everything
 * through the scene, after which a test calls the objects directly or lets time pass with Advance.
 * Calls to dialogs, analytics, sounds and the other recorded partners end up in one list, so their
 * order across partners can be checked. Helpers write the saved state of an earlier run, which has
 * to happen before Start.
 */
#pragma once

// A small scene of economy objects over one store and one manual clock, driven by a frame loop,
// with recording stand-ins for the partners of later layers.

#include <chrono>
#include <cstdint>
#include <memory>
#include <ostream>
#include <optional>
#include <string>
#include <vector>

#include "economy/DateUtils.h"
#include "economy/Deposit.h"
#include "economy/Lock.h"
#include "economy/Mine.h"
#include "engine/FrameLoop.h"
#include "engine/Scene.h"
#include "engine/Subscriptions.h"
#include "platform/testing/ManualClock.h"
#include "platform/testing/MemoryKeyValueStore.h"

namespace tycoon::testing {

inline BigRational Whole(long long value) { return BigRational(value); }
// Divides two whole amounts, so the value is exact: Ratio(1275, 100) is 12 3/4. The denominator
// must not be zero.
inline BigRational Ratio(long long numerator, long long denominator) {
  return BigRational(numerator) / BigRational(denominator);
}

// Every call the economy makes on a partner, in order, as "Name(argument)".
class PartnerRecorder final : public StaffAdRequests,
                              public StaffDialogs,
                              public TutorialTriggers,
                              public EconomyAnalytics,
                              public SoundEffects {
 public:
  std::vector<std::string> calls;
  Event<std::int32_t> levelEvent;
  // RefreshEvents raises the level event only while this is set, so a tutorial that has not
  // started is recorded but sends no level.
  bool tutorialStarted = false;
  std::int32_t tutorialLevel = 1;

  // Compares whole entries, arguments included: "LogOpenMine" does not count an entry
  // "LogOpenMine(2)".
  std::size_t Count(const std::string& call) const {
    std::size_t n = 0;
    for (const auto& c : calls) n += c == call ? 1 : 0;
    return n;
  }

  void HireManager(Mine& mine) override { Add("Appoint.HireManager", mine); }
  void HireOptimizer(Mine& mine) override { Add("Appoint.HireOptimizer", mine); }
  void HireInsider(Mine& mine) override { Add("Appoint.HireInsider", mine); }

  void OpenManagerDialog(const ManagerAsset& record, bool isHired, Mine& mine) override {
    Open("OpenManagerDialog", record._name, isHired, mine);
  }
  void OpenOptimizerDialog(const OptimizerAsset& record, bool isHired, Mine& mine) override {
    Open("OpenOptimizerDialog", record._name, isHired, mine);
  }
  void OpenInsiderDialog(const InsiderAsset& record, bool isHired, Mine& mine) override {
    Open("OpenInsiderDialog", record._name, isHired, mine);
  }
  void CloseManagerDialog() override { calls.push_back("CloseManagerDialog"); }
  void CloseOptimizerDialog() override { calls.push_back("CloseOptimizerDialog"); }
  void CloseInsiderDialog() override { calls.push_back("CloseInsiderDialog"); }

  void OnOpenFirstMine() override { calls.push_back("OnOpenFirstMine"); }
  void OnClickFirstMine() override { calls.push_back("OnClickFirstMine"); }
  void OnUpgradeFirstMine() override { calls.push_back("OnUpgradeFirstMine"); }
  void OnFirstManagerHired() override { calls.push_back("OnFirstManagerHired"); }
  void OnFirstInsiderHired() override { calls.push_back("OnFirstInsiderHired"); }
  // The spelling is that of the interface, and the recorded text repeats it, so a test has to look
  // for exactly this form.
  void OnFirstOprimizerHired() override { calls.push_back("OnFirstOprimizerHired"); }
  Event<std::int32_t>& TutorialLevelEvent() override { return levelEvent; }
  void RefreshEvents() override {
    calls.push_back("Tutorial.RefreshEvents");
    // The call is recorded before the event is raised, so calls that subscribers make in response
    // come after it in the list.
    if (tutorialStarted) levelEvent.Raise(tutorialLevel);
  }

  void LogOpenMine(std::int32_t id) override { Log("LogOpenMine", id); }
  void LogOpenLock(std::int32_t id) override { Log("LogOpenLock", id); }
  void LogManagerHired(std::int32_t id) override { Log("LogManagerHired", id); }
  void LogOptimizerHired(std::int32_t id) override { Log("LogOptimizerHired", id); }
  void LogInsiderHired(std::int32_t id) override { Log("LogInsiderHired", id); }

  void PlayClickSound() override { calls.push_back("PlayClickSound"); }
  void PlayCoinDropSound() override { calls.push_back("PlayCoinDropSound"); }
  void PlayOpenSound() override { calls.push_back("PlayOpenSound"); }
  void PlayUpgradeSound() override { calls.push_back("PlayUpgradeSound"); }

 private:
  // A mine is recorded by its save id, as in "Appoint.HireManager(2)", so entries stay readable
  // without comparing objects.
  void Add(const char* name, Mine& mine) {
    calls.push_back(std::string(name) + "(" + std::to_string(mine.SaveId()) + ")");
  }
  // Gives entries such as "OpenManagerDialog(manager,free,2)": the name in the record, whether
  // someone is hired, and the mine's save id.
  void Open(const char* name, const std::string& record, bool hired, Mine& mine) {
    calls.push_back(std::string(name) + "(" + record + "," + (hired ? "hired" : "free") + "," +
                    std::to_string(mine.SaveId()) + ")");
  }
  void Log(const char* name, std::int32_t id) {
    calls.push_back(std::string(name) + "(" + std::to_string(id) + ")");
  }
};

// Stands in for the income accelerator. A test may switch running at any moment, and IsMultiplied
// answers with the new state from the next call on.
class FakeAccelerator final : public IncomeAccelerator {
 public:
  bool running = false;
  bool IsMultiplied() const override { return running; }
};

// A mine as the author would set it; the offers cost money unless changed.
inline MineData AuthoredMine(std::int32_t saveId, std::string income, std::string price,
                         std::int32_t duration, float factor = 1.15f) {
  MineData data;
  data._incomeString = std::move(income);
  data._upgradeCostString = std::move(price);
  data._duration = duration;
  // Each level costs the previous price times this factor: with a price of 40 and 1.15 the next
  // ones are 46 and 52.9.
  data._upgradeCoefficientFloat = factor;
  data._upgrade2MultiplierInt = 3;
  data._saveId = saveId;
  data._mineAsset._mineNameKey = "mine_" + std::to_string(saveId);
  data._managerAsset = {1, "manager", "manager.png", BoostCurrency::Dollars, "0"};
  data._optimizerAsset = {2, "optimizer", "optimizer.png", BoostCurrency::Dollars, "0"};
  data._insiderAsset = {3, "insider", "insider.png", BoostCurrency::Dollars, "0", 2};
  return data;
}

inline LockData AuthoredLock(std::int32_t saveId, std::string price) {
  return LockData{std::move(price), saveId, "tab_" + std::to_string(saveId)};
}

// The store and clock live outside a world so that a second world can play the next run.
class EconomyWorld {
 public:
  // Money earned reaches the store at the end of each frame and when the world ends, as the
  // game's model writes it.
  EconomyWorld(MemoryKeyValueStore& storeRef, ManualClock& clockRef)
      : store(storeRef), clock(clockRef), deposit(storeRef, clockRef, loop.Routines()) {
    _frameEnd.Add(loop.EndOfFramePhase, [this] { deposit.SaveMoney(); });
  }
  // Runs while all members still exist, so money earned since the last frame is written before the
  // deposit goes away.
  ~EconomyWorld() { deposit.SaveMoney(); }

  // One recorder plays every partner except the accelerator. Without the tutorial its pointer is
  // null, which is how a mine or lock is given no tutorial.
  EconomyPartners Partners(bool withTutorial = false) {
    EconomyPartners partners;
    partners.incomeMultiplier = &accelerator;
    partners.appoint = &recorder;
    partners.dialogController = &recorder;
    partners.tutorialStateMachine = withTutorial ? &recorder : nullptr;
    partners.analytics = &recorder;
    partners.audioPlayer = &recorder;
    return partners;
  }

  // Mines are held by pointer, so the returned reference stays valid when the vector grows. Add
  // them before Start: a later one would be in neither the deposit's list nor the scene.
  Mine& AddMine(MineData data, bool withTutorial = false) {
    mines.push_back(std::make_unique<Mine>(std::move(data), store, loop.Routines(), deposit,
                                           Partners(withTutorial)));
    return *mines.back();
  }
  // Builds the mine without the partners argument, for tests of a mine that has none of them.
  Mine& AddBareMine(MineData data) {
    mines.push_back(std::make_unique<Mine>(std::move(data), store, loop.Routines(), deposit));
    return *mines.back();
  }
  Lock& AddLock(LockData data) {
    locks.push_back(std::make_unique<Lock>(std::move(data), store, deposit, Partners()));
    return *locks.back();
  }

  // The wallet first, then the mines and locks, unless a seed shuffles the start order.
  void Start(std::optional<std::uint32_t> seed = std::nullopt) {
    std::vector<Mine*> mineList;
    for (auto& mine : mines) mineList.push_back(mine.get());
    std::vector<Lock*> lockList;
    for (auto& lock : locks) lockList.push_back(lock.get());
    deposit.SetMines(mineList);
    deposit.SetLocks(lockList);
    // The order of these calls is the start order when no seed is given. Start is meant to be
    // called once, since a second call would add the same objects again.
    scene.Add(deposit);
    for (auto& mine : mines) scene.Add(*mine);
    for (auto& lock : locks) scene.Add(*lock);
    scene.Start(seed);
  }

  // Game time in quarter-second frames, the clock moving along.
  void Advance(double seconds) {
    // Rounds to the nearest whole frame: 0.25 seconds make one frame, while 0.1 seconds make none.
    const int frames = static_cast<int>(seconds * 4 + 0.5);
    for (int i = 0; i < frames; ++i) {
      // The clock moves before the tick, so a save at the end of the frame carries the time of
      // that frame and not of the one before.
      clock.Advance(std::chrono::milliseconds(250));
      loop.Tick(0.25);
    }
  }

  Mine& mine(std::size_t i) { return *mines.at(i); }
  Lock& lock(std::size_t i) { return *locks.at(i); }

  MemoryKeyValueStore& store;
  ManualClock& clock;
  // The order of the members matters: the deposit is built with the loop's routines, and the mines
  // and locks refer to the deposit. Members are destroyed in reverse order, so each goes before
  // what it uses.
  FrameLoop loop;
  FakeAccelerator accelerator;
  PartnerRecorder recorder;
  Deposit deposit;
  std::vector<std::unique_ptr<Mine>> mines;
  std::vector<std::unique_ptr<Lock>> locks;
  Scene scene;

 private:
  // Declared last and so destroyed first, while the loop and the deposit that its callback uses
  // still exist.
  Subscriptions _frameEnd;
};

// Saves the state a previous run would have left.
inline void SaveMoney(MemoryKeyValueStore& store, const std::string& text) {
  // The text goes in unchecked, so a test can also save an amount that cannot be read.
  store.SetString("MoneyKey", text);
}
inline void SaveOpenMine(MemoryKeyValueStore& store, std::int32_t saveId, bool automated) {
  store.SetInt("IsOpenedKey" + std::to_string(saveId), 1);
  // The key is written only for an automated mine; otherwise it stays missing, as in a run that
  // did not automate it.
  if (automated) store.SetInt("IsAutomatedKey" + std::to_string(saveId), 1);
}

// The last value an event published, and how often it did.
template <typename T>
struct Last {
  std::optional<T> value;
  int count = 0;
  std::vector<T> all;
  // Keeps every value in order as well as the last one, so a test can tell one change from several
  // that end on the same value. Call it from a handler that captures it by reference, so that the
  // results land in the test's own object.
  void operator()(const T& v) {
    value = v;
    ++count;
    all.push_back(v);
  }
};

}  // namespace tycoon::testing
