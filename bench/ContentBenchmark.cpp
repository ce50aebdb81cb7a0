// How the start grows with the amount of content: the loader and the model's two start phases for
// generated mine lists of growing length. Each step of ten should cost about ten times as much.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/FrameLoop.h"
#include "engine/Log.h"
#include "game/ContentLoader.h"
#include "game/Game.h"
#include "platform/testing/ManualClock.h"
#include "platform/testing/MemoryKeyValueStore.h"

namespace tycoon {
namespace {

const char* const Tabs[] = {"Coins", "NFT", "ICO", "Business"};

// `extra` goes in just before the closing brace, so it must bring its own leading comma, as the
// insider's multiplier does.
std::string Offer(const char* name, const char* currency, const char* extra = "") {
  return std::string("{\"name\":\"") + name + "\",\"picture\":\"staff/" + name +
         "\",\"currency\":\"" + currency + "\",\"amount\":\"400\"" + extra + "}";
}

std::string MinesText(int count) {
  std::string text = "{\"mines\":[";
  for (int i = 0; i < count; ++i) {
    if (i > 0) text += ",";
    // Integer division splits the mines into four equal runs: with 100 mines, 0 to 24 give tab 0,
    // 25 gives 100 / 100 = 1 and 99 gives 396 / 100 = 3. At the largest size here i * 4 stays
    // below 400000, well within int.
    text += "{\"saveId\":" + std::to_string(i + 1) + ",\"nameKey\":\"MineName_" +
            std::to_string(i + 1) + "\",\"tab\":\"" + Tabs[i * 4 / count] +
            "\",\"income\":\"5\",\"price\":\"40\",\"duration\":4,\"priceFactor\":1.15," +
            "\"isFirstMine\":" + (i == 0 ? "true" : "false") + ",\"optimizerFactor\":3," +
            "\"manager\":" + Offer("Mo", "Dollars") + ",\"optimizer\":" + Offer("Oli", "Gold") +
            ",\"insider\":" + Offer("Ina", "Gold", ",\"multiplier\":2") + "}";
  }
  return text + "]}";
}

// The same two locks serve every size, so growth in the timings comes from the mines.
const std::string LocksText =
    "{\"locks\":[{\"saveId\":1,\"price\":\"1000\",\"covers\":\"NFT\"},"
    "{\"saveId\":2,\"price\":\"50\",\"covers\":\"Coins/secondHalf\"}]}";

void BM_LoadContent(benchmark::State& state) {
  const std::string mines = MinesText(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    GameContent content = ContentLoader::Parse("mines.json", mines, "locks.json", LocksText);
    // Asking for the locks of every mine is timed with the parse, so a lookup that slows as the
    // list grows shows in the fit.
    for (std::size_t i = 0; i < content.mines.size(); ++i) {
      benchmark::DoNotOptimize(content.LocksCovering(i));
    }
  }
  state.SetComplexityN(state.range(0));
}
// Runs 100, 1000, 10000 and 100000 mines; Complexity() fits a growth curve to the sizes given to
// SetComplexityN.
BENCHMARK(BM_LoadContent)->RangeMultiplier(10)->Range(100, 100000)->Unit(benchmark::kMillisecond)
    ->Complexity();

void BM_StartModel(benchmark::State& state) {
  // Parsed once outside the loop, so only making, starting and destroying the game is timed.
  const GameContent content =
      ContentLoader::Parse("mines.json", MinesText(static_cast<int>(state.range(0))), "locks.json",
                           LocksText);
  for (auto _ : state) {
    // A new store and clock each time make every start a first one. The two nullopt leave out
    // platform and views, so the model alone is measured.
    Game game(GameSetup{content, std::make_unique<MemoryKeyValueStore>(),
                        std::make_unique<ManualClock>(), std::nullopt, std::nullopt});
    game.Start();
  }
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_StartModel)->RangeMultiplier(10)->Range(100, 100000)->Unit(benchmark::kMillisecond)
    ->Complexity();

}  // namespace
}  // namespace tycoon
