// How fast the assembled model runs at full speed with every mine open and automated. Reported as
// simulated seconds per wall-clock second.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

#include "economy/SaveKeys.h"
#include "engine/FrameLoop.h"
#include "engine/Log.h"
#include "game/ContentLoader.h"
#include "game/GameModel.h"
#include "platform/CachedKeyValueStore.h"
#include "platform/testing/ManualClock.h"

namespace tycoon {
namespace {

// The simulator's store without a save file: the cache is the whole store.
class NoBackend final : public StorageBackend {
 public:
  std::vector<Entry> Open() override { return {}; }
  bool WriteBatch(const std::vector<Entry>&, std::string&) override { return true; }
};

enum class Cycles {
  // Past level 100: cycle time 0, so every mine pays every second (the worst case).
  EverySecond,
  // Level 1 and the authored cycle times (the simulator's typical case).
  Authored,
};

// Every mine open and automated; plenty of money, and investors whose multiplier has a fraction
// (4500.03), as after most investor purchases, so that money carries a fraction too.
void FillEveryMineOpenAndAutomated(KeyValueStore& store, const GameContent& content,
                                   Cycles cycles) {
  for (const MineContent& mine : content.mines) {
    const std::int32_t id = mine.data._saveId;
    store.SetInt(SaveKeys::ForObject(SaveKeys::IsOpenedKey, id), 1);
    store.SetInt(SaveKeys::ForObject(SaveKeys::IsAutomatedKey, id), 1);
    if (cycles == Cycles::EverySecond) {
      store.SetInt(SaveKeys::ForObject(SaveKeys::LevelKey, id), 120);
      store.SetInt(SaveKeys::ForObject(SaveKeys::DurationKey, id), 0);
    }
  }
  store.SetString(SaveKeys::MoneyKey, "123456789012345678901234567890");
  store.SetString(SaveKeys::InvestorsKey, "150001");
}

class Rig {
 public:
  Rig(double maxDelta, Cycles cycles) {
    GameContent content = ContentLoader::LoadFolder(TYCOON_CONTENT_DIR);
    FillEveryMineOpenAndAutomated(_store, content, cycles);
    _loop.SetMaxDelta(maxDelta);
    _model = std::make_unique<GameModel>(std::move(content), _store, _clock, _loop);
    _model->Start();
  }
  void Run(double seconds) {
    const double delta = _loop.MaxDelta();
    const double end = _loop.Time() + seconds;
    while (_loop.Time() < end - 1e-9) {
      _clock.Advance(std::chrono::duration<double>(delta));
      _loop.Tick(delta);
    }
  }
  std::size_t MoneyDigits() const { return _model->Wallet().Money().WholePart().str().size(); }

 private:
  CachedKeyValueStore _store{std::make_unique<NoBackend>()};
  ManualClock _clock;
  FrameLoop _loop;
  std::unique_ptr<GameModel> _model;
};

void RunRig(benchmark::State& state, Cycles cycles) {
  Log::SetSink(&Log::NullSink());
  const double maxDelta = state.range(0) == 0 ? FrameLoop::DefaultMaxDelta : 1.0;
  Rig rig(maxDelta, cycles);
  constexpr double SecondsPerIteration = 600;
  for (auto _ : state) rig.Run(SecondsPerIteration);
  state.counters["sim_s_per_wall_s"] = benchmark::Counter(
      SecondsPerIteration * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  state.counters["money_digits"] = static_cast<double>(rig.MoneyDigits());
  Log::SetSink(nullptr);
}

void BM_EveryMineAutomated(benchmark::State& state) { RunRig(state, Cycles::EverySecond); }
void BM_EveryMineAutomatedAuthoredCycles(benchmark::State& state) {
  RunRig(state, Cycles::Authored);
}
// 0: the game's frame cap of 1/3 s; 1: frames of 1 s.
BENCHMARK(BM_EveryMineAutomated)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EveryMineAutomatedAuthoredCycles)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tycoon
