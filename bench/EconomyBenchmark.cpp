// How fast the economy runs in game time: a wallet, 36 mines all open and automated and seven
// locks over the cached store, driven by the frame loop. The simulator needs 100 000 simulated
// seconds per wall second; items per second below are simulated seconds per wall second.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "economy/Deposit.h"
#include "economy/Lock.h"
#include "economy/Mine.h"
#include "economy/SaveKeys.h"
#include "engine/FrameLoop.h"
#include "engine/Scene.h"
#include "numerics/WholeNumberText.h"
#include "platform/CachedKeyValueStore.h"
#include "platform/testing/ManualClock.h"
#include "platform/testing/MemoryKeyValueStore.h"

namespace tycoon {
namespace {

class MemoryBackend final : public StorageBackend {
 public:
  std::vector<Entry> Open() override { return {}; }
  WriteResult WriteBatch(const std::vector<Entry>&) override { return WriteResult::Written(); }
};

std::string Digits(int count, char first) {
  std::string text(static_cast<std::size_t>(count), '7');
  text[0] = first;
  return text;
}

class Economy {
 public:
  // Amounts of about `digits` decimal digits; frames of `frame` seconds.
  Economy(int digits, double frame) : _frame(frame), store(std::make_unique<MemoryBackend>()) {
    loop.SetMaxDelta(frame);
    store.SetString(SaveKeys::MoneyKey, Digits(digits, '3'));
    store.SetString(SaveKeys::InvestorsKey, "123457");
    deposit = std::make_unique<Deposit>(store, clock, loop.Routines());
    std::vector<Mine*> mineList;
    for (int id = 1; id <= 36; ++id) {
      store.SetInt(SaveKeys::ForObject(SaveKeys::IsOpenedKey, id), 1);
      store.SetInt(SaveKeys::ForObject(SaveKeys::IsAutomatedKey, id), 1);
      MineData data;
      data._saveId = id;
      data._incomeString = Digits(std::max(1, digits - 40 + id), '1');
      data._upgradeCostString = Digits(digits + 1, '9');
      data._duration = id % 4 == 0 ? 0 : id % 7;  // many mines at one payment a second
      data._upgradeCoefficientFloat = 1.15f;
      data._upgrade2MultiplierInt = 3;
      mines.push_back(std::make_unique<Mine>(data, store, loop.Routines(), *deposit));
      mineList.push_back(mines.back().get());
    }
    std::vector<Lock*> lockList;
    for (int id = 1; id <= 7; ++id) {
      locks.push_back(std::make_unique<Lock>(LockData{Digits(digits - 2 + id, '5'), id, ""}, store,
                                             *deposit));
      lockList.push_back(locks.back().get());
    }
    deposit->SetMines(mineList);
    deposit->SetLocks(lockList);
    scene.Add(*deposit);
    for (auto& mine : mines) scene.Add(*mine);
    for (auto& lock : locks) scene.Add(*lock);
    scene.Start();
  }

  void RunSeconds(int seconds) {
    const int frames = static_cast<int>(seconds / _frame + 0.5);
    for (int i = 0; i < frames; ++i) {
      loop.Tick(_frame);
      store.Commit();
    }
  }

  double _frame;
  FrameLoop loop;
  ManualClock clock;
  CachedKeyValueStore store;
  std::unique_ptr<Deposit> deposit;
  std::vector<std::unique_ptr<Mine>> mines;
  std::vector<std::unique_ptr<Lock>> locks;
  Scene scene;
};

void BM_SimulatedSeconds(benchmark::State& state) {
  const int digits = static_cast<int>(state.range(0));
  const double frame = 1.0 / static_cast<double>(state.range(1));
  Economy economy(digits, frame);
  constexpr int Seconds = 100;
  for (auto _ : state) economy.RunSeconds(Seconds);
  state.SetItemsProcessed(state.iterations() * Seconds);
  state.SetLabel(std::to_string(digits) + " digits, " + std::to_string(state.range(1)) +
                 " frames per second");
}
BENCHMARK(BM_SimulatedSeconds)
    ->Args({20, 1})
    ->Args({300, 1})
    ->Args({300, 2})
    ->Args({300, 3})
    ->Unit(benchmark::kMillisecond);

// The wallet's sum of income per second over the 36 open and automated mines, made again after
// a mine's income changed, as its half-second figures need it: here through the future-income
// count, which takes that sum times the seconds and the investors multiplier.
void BM_WalletSums(benchmark::State& state) {
  Economy economy(static_cast<int>(state.range(0)), 1.0);
  for (auto _ : state) {
    economy.deposit->OnMineIncomeChanged();
    economy.deposit->CountFutureIncome(5 * 3600);
    benchmark::DoNotOptimize(economy.deposit->FutureIncome());
  }
}
BENCHMARK(BM_WalletSums)->Arg(20)->Arg(300);

// What every payment must do however lean the rest is: save the whole money as decimal text.
void BM_SaveMoneyText(benchmark::State& state) {
  CachedKeyValueStore store(std::make_unique<MemoryBackend>());
  BigInteger money = *WholeNumberText::Parse(Digits(static_cast<int>(state.range(0)), '3'));
  for (auto _ : state) {
    money += 1;
    store.SetString(SaveKeys::MoneyKey, WholeNumberText::Format(money));
  }
}
BENCHMARK(BM_SaveMoneyText)->Arg(35)->Arg(300);

void BM_InvestorsOnOffer(benchmark::State& state) {
  const BigInteger money = *WholeNumberText::Parse(Digits(static_cast<int>(state.range(0)), '3'));
  for (auto _ : state) benchmark::DoNotOptimize(Deposit::CalculateNthRoot(money, 4));
}
BENCHMARK(BM_InvestorsOnOffer)->Arg(20)->Arg(300)->Arg(600);

}  // namespace
}  // namespace tycoon
