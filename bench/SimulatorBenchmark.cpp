// How fast the assembled model runs at full speed with every mine open and automated. Reported as
// simulated seconds per wall-clock second.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

#include "economy/SaveKeys.h"
#include "engine/FrameLoop.h"
#include "engine/Log.h"
#include "game/ContentLoader.h"
#include "game/Game.h"
#include "platform/CachedKeyValueStore.h"
#include "platform/testing/ManualClock.h"

namespace tycoon {
namespace {

// The simulator's store without a save file: the cache is the whole store.
class NoBackend final : public StorageBackend {
 public:
  std::vector<Entry> Open() override { return {}; }
  WriteResult WriteBatch(const std::vector<Entry>&) override { return WriteResult::Written(); }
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
  Rig(double maxDelta, Cycles cycles) : _game(Setup(cycles, _clock)) {
    _game.Loop().SetMaxDelta(maxDelta);
    _game.Start();
  }
  void Run(double seconds) {
    FrameLoop& loop = _game.Loop();
    const double delta = loop.MaxDelta();
    const double end = loop.Time() + seconds;
    while (loop.Time() < end - 1e-9) {
      _clock->Advance(std::chrono::duration<double>(delta));
      _game.Frame(delta);
    }
  }
  std::size_t MoneyDigits() { return _game.Model().Wallet().Money().WholePart().str().size(); }

 private:
  // The economy alone, as the simulator runs it.
  static GameSetup Setup(Cycles cycles, ManualClock*& clock) {
    GameContent content = ContentLoader::LoadFolder(TYCOON_CONTENT_DIR);
    auto store = std::make_unique<CachedKeyValueStore>(std::make_unique<NoBackend>());
    FillEveryMineOpenAndAutomated(*store, content, cycles);
    auto manual = std::make_unique<ManualClock>();
    clock = manual.get();
    return GameSetup{std::move(content), std::move(store), std::move(manual), std::nullopt,
                     std::nullopt};
  }

  ManualClock* _clock = nullptr;  // the game's
  Game _game;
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
