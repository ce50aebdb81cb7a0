// What the mine panels cost per frame: 36 mines, every panel visible, at 60 frames a second.
// Automated mines publish their seconds and income once a second and have no bar to fill; hand
// mines fill their bar every frame. The cost of a frame is the economy's share plus the panels';
// run with 0 panels for the economy alone. Counters: widget changes the tree reports per frame.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "economy/Deposit.h"
#include "economy/Mine.h"
#include "economy/SaveKeys.h"
#include "engine/FrameLoop.h"
#include "engine/Scene.h"
#include "platform/CachedKeyValueStore.h"
#include "platform/MemoryStringTables.h"
#include "platform/testing/ManualClock.h"
#include "toolkit/StringLocalizer.h"
#include "toolkit/WidgetTree.h"
#include "ui/MineUi.h"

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

constexpr int MineCount = 36;
constexpr double Frame = 1.0 / 60.0;

class PanelScene {
 public:
  // Money of about `digits` digits; every mine open, automated or run by hand.
  PanelScene(bool withPanels, bool automated, int digits)
      : store(std::make_unique<MemoryBackend>()),
        tables({StringTable("StringLocalizationTable", "en",
                            {{"click_key", "Tap to mine"}, {"max_key", "Running"}})}),
        localizer(tables) {
    loop.SetMaxDelta(Frame);
    store.SetString(SaveKeys::MoneyKey, Digits(digits, '3'));
    store.SetString(SaveKeys::InvestorsKey, "123457");
    deposit = std::make_unique<Deposit>(store, clock, loop.Routines());
    Object& tab = tree.CreatePanel(tree.Root(), "coins-tab");
    std::vector<Mine*> mineList;
    for (int id = 1; id <= MineCount; ++id) {
      store.SetInt(SaveKeys::ForObject(SaveKeys::IsOpenedKey, id), 1);
      if (automated) store.SetInt(SaveKeys::ForObject(SaveKeys::IsAutomatedKey, id), 1);
      MineData data;
      data._saveId = id;
      data._incomeString = Digits(std::max(1, digits - 40 + id), '1');
      data._upgradeCostString = Digits(digits + 1, '9');
      data._duration = 1 + id % 7;
      data._upgradeCoefficientFloat = 1.15f;
      data._upgrade2MultiplierInt = 3;
      data._mineAsset._mineNameKey = "mine_" + std::to_string(id);
      mines.push_back(std::make_unique<Mine>(data, store, loop.Routines(), *deposit));
      mineList.push_back(mines.back().get());
      if (withPanels) {
        panels.push_back(std::make_unique<MineUi>(MineUi::Build(tree, tab, id, false),
                                                  MineUi::Pictures{"i", "m", "o", "off", "on"},
                                                  *mines.back(), localizer, loop));
      }
    }
    deposit->SetMines(mineList);
    tree.AnnounceVisibility();
    scene.Add(*deposit);
    for (auto& mine : mines) scene.Add(*mine);
    scene.Start();
    // Every hand mine mining, as a player keeps tapping.
    tapAll = !automated;
    RunFrames(120);
  }

  // Returns the widget changes reported.
  std::size_t RunFrames(int frames) {
    std::size_t reported = 0;
    for (int i = 0; i < frames; ++i) {
      if (tapAll) {
        for (auto& mine : mines) {
          if (!mine->IsMining()) mine->OnMiningClick();
        }
      }
      loop.Tick(Frame);
      store.Commit();
      tree.TakeChanges(changes);
      reported += changes.size();
    }
    return reported;
  }

  FrameLoop loop;
  ManualClock clock;
  CachedKeyValueStore store;
  MemoryStringTables tables;
  StringLocalizer localizer;
  WidgetTree tree;
  std::unique_ptr<Deposit> deposit;
  std::vector<std::unique_ptr<Mine>> mines;
  std::vector<std::unique_ptr<MineUi>> panels;
  Scene scene;
  std::vector<WidgetChange> changes;
  bool tapAll = false;
};

// range(0): panels (1) or the economy alone (0); range(1): automated (1) or by hand (0).
void BM_FrameWithEveryMinePanelVisible(benchmark::State& state) {
  const bool withPanels = state.range(0) != 0;
  const bool automated = state.range(1) != 0;
  PanelScene scene(withPanels, automated, 40);
  constexpr int Frames = 600;  // ten seconds
  std::size_t reported = 0;
  for (auto _ : state) reported += scene.RunFrames(Frames);
  state.SetItemsProcessed(state.iterations() * Frames);
  state.counters["changes/frame"] = benchmark::Counter(
      static_cast<double>(reported) / static_cast<double>(state.iterations() * Frames));
  state.SetLabel(std::string(withPanels ? "36 panels" : "no panels") + ", " +
                 (automated ? "automated" : "by hand"));
}
BENCHMARK(BM_FrameWithEveryMinePanelVisible)
    ->Args({0, 1})
    ->Args({1, 1})
    ->Args({0, 0})
    ->Args({1, 0})
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tycoon
