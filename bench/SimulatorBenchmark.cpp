// How fast the assembled model runs at full speed with every mine open and automated: the
// simulator's worst case. Reported as simulated seconds per wall-clock second.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

#include "economy/SaveKeys.h"
#include "engine/FrameLoop.h"
#include "engine/Log.h"
#include "game/ContentLoader.h"
#include "game/GameModel.h"
#include "platform/testing/ManualClock.h"
#include "platform/testing/MemoryKeyValueStore.h"

namespace tycoon {
namespace {

// Every mine open, automated and past level 100, so that its cycle time is 0 and it pays every
// second; plenty of money, and investors whose multiplier has a fraction (4500.03), as after most investor
// purchases, so that money carries a fraction too.
void FillEveryMineOpenAndAutomated(KeyValueStore& store, const GameContent& content) {
  for (const MineContent& mine : content.mines) {
    const std::int32_t id = mine.data._saveId;
    store.SetInt(SaveKeys::ForObject(SaveKeys::IsOpenedKey, id), 1);
    store.SetInt(SaveKeys::ForObject(SaveKeys::IsAutomatedKey, id), 1);
    store.SetInt(SaveKeys::ForObject(SaveKeys::LevelKey, id), 120);
    store.SetInt(SaveKeys::ForObject(SaveKeys::DurationKey, id), 0);
  }
  store.SetString(SaveKeys::MoneyKey, "123456789012345678901234567890");
  store.SetString(SaveKeys::InvestorsKey, "150001");
}

class Rig {
 public:
  explicit Rig(double maxDelta) {
    GameContent content = ContentLoader::LoadFolder(TYCOON_CONTENT_DIR);
    FillEveryMineOpenAndAutomated(_store, content);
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

 private:
  MemoryKeyValueStore _store;
  ManualClock _clock;
  FrameLoop _loop;
  std::unique_ptr<GameModel> _model;
};

void BM_EveryMineAutomated(benchmark::State& state) {
  Log::SetSink(&Log::NullSink());
  const double maxDelta = state.range(0) == 0 ? FrameLoop::DefaultMaxDelta : 1.0;
  Rig rig(maxDelta);
  constexpr double SecondsPerIteration = 600;
  for (auto _ : state) rig.Run(SecondsPerIteration);
  state.counters["sim_s_per_wall_s"] = benchmark::Counter(
      SecondsPerIteration * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  Log::SetSink(nullptr);
}
// 0: the game's frame cap of 1/3 s; 1: frames of 1 s.
BENCHMARK(BM_EveryMineAutomated)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tycoon
