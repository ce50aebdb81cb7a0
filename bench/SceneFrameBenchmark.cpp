// One frame of the whole assembled game (models, services and every view on the widget tree)
// with every mine open and automated, every lock open and the Assets screen shown, as a player
// past the tutorial sees it; and how many widget changes the frame hands to the renderer.
#include <benchmark/benchmark.h>

#include <vector>

#include "economy/SaveKeys.h"
#include "engine/Log.h"
#include "game/ContentLoader.h"
#include "support/GameDriver.h"

namespace tycoon {
namespace {

enum class Cycles {
  EverySecond,  // past level 100, cycle time 0: every mine pays every second (the worst case)
  Authored,     // level 1 and the authored cycle times
};

void Seed(KeyValueStore& store, Cycles cycles) {
  const GameContent content = ContentLoader::LoadFolder(std::string(TYCOON_SOURCE_DIR) + "/content");
  for (const MineContent& mine : content.mines) {
    const std::int32_t id = mine.data._saveId;
    store.SetInt(SaveKeys::ForObject(SaveKeys::IsOpenedKey, id), 1);
    store.SetInt(SaveKeys::ForObject(SaveKeys::IsAutomatedKey, id), 1);
    if (cycles == Cycles::EverySecond) {
      store.SetInt(SaveKeys::ForObject(SaveKeys::LevelKey, id), 120);
      store.SetInt(SaveKeys::ForObject(SaveKeys::DurationKey, id), 0);
    }
  }
  for (const LockContent& lock : content.locks) {
    store.SetInt(SaveKeys::ForObject(SaveKeys::LockLevelStatusKey, lock.data._saveId), 1);
  }
  store.SetInt(SaveKeys::TutorialLevelKey, 11);
  store.SetString(SaveKeys::MoneyKey, "123456789012345678901234567890");
  store.SetString(SaveKeys::InvestorsKey, "150001");
}

void BM_SceneFrame(benchmark::State& state, Cycles cycles) {
  Log::SetSink(&Log::NullSink());
  testing::GameDriver game([cycles](KeyValueStore& store) { Seed(store, cycles); });
  std::vector<WidgetChange> changes;
  // Past the start: the offline count, the first refreshes and the creation of every widget.
  game.Play(3);
  game.Tree().TakeChanges(changes);
  long long total = 0;
  long long frames = 0;
  for (auto _ : state) {
    game.Frames(1);
    game.Tree().TakeChanges(changes);
    total += static_cast<long long>(changes.size());
    ++frames;
  }
  state.counters["changes/frame"] = benchmark::Counter(static_cast<double>(total) / frames);
  state.counters["widgets"] = static_cast<double>(game.Tree().Size());
}
BENCHMARK_CAPTURE(BM_SceneFrame, every_mine_pays_every_second, Cycles::EverySecond)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_SceneFrame, authored_cycles, Cycles::Authored)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tycoon
