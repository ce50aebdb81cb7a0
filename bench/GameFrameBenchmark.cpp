// One frame of the assembled game (models, services and every view on the widget tree) with
// 10, 40 and 160 mines, every one open and automated and past level 100 (cycle time 0, so every
// mine pays every second), every lock open and the Assets screen shown. The mines beyond the
// shipped ones are copies of them under new save ids, spread over the four tabs, so the cost per
// mine can be read off the three sizes.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "economy/SaveKeys.h"
#include "engine/Log.h"
#include "game/ContentLoader.h"
#include "game/Game.h"
#include "game/MotionContent.h"
#include "game/ScreenPictures.h"
#include "game/StringTableLoader.h"
#include "platform/MemoryStringTables.h"
#include "platform/testing/ManualClock.h"
#include "platform/CachedKeyValueStore.h"
#include "platform/testing/RecordingAppHost.h"
#include "platform/testing/RecordingAudioOutput.h"
#include "platform/testing/ScriptedAdSdk.h"
#include "platform/testing/ScriptedAnalyticsSdk.h"
#include "services/ServiceSettings.h"
#include "support/BorrowedClock.h"

namespace tycoon {
namespace {

std::string Folder() { return std::string(TYCOON_SOURCE_DIR) + "/content"; }

// The shipped mines, then copies of them with new save ids until there are `count`.
GameContent ContentWithMines(std::size_t count) {
  const GameContent shipped = ContentLoader::LoadFolder(Folder());
  GameContent content;
  content.locks = shipped.locks;
  std::int32_t nextId = 1000;
  for (std::size_t i = 0; i < count; ++i) {
    MineContent mine = shipped.mines[i % shipped.mines.size()];
    if (i >= shipped.mines.size()) {
      mine.data._saveId = nextId++;
      mine.data._isFirstMine = false;
    }
    content.mines.push_back(mine);
  }
  return content;
}

void Seed(KeyValueStore& store, const GameContent& content) {
  store.SetInt(SaveKeys::PrivacyPolicyKey, 1);
  for (const MineContent& mine : content.mines) {
    const std::int32_t id = mine.data._saveId;
    store.SetInt(SaveKeys::ForObject(SaveKeys::IsOpenedKey, id), 1);
    store.SetInt(SaveKeys::ForObject(SaveKeys::IsAutomatedKey, id), 1);
    store.SetInt(SaveKeys::ForObject(SaveKeys::LevelKey, id), 120);
    store.SetInt(SaveKeys::ForObject(SaveKeys::DurationKey, id), 0);
  }
  for (const LockContent& lock : content.locks) {
    store.SetInt(SaveKeys::ForObject(SaveKeys::LockLevelStatusKey, lock.data._saveId), 1);
  }
  store.SetInt(SaveKeys::TutorialLevelKey, 11);
  store.SetString(SaveKeys::MoneyKey, "123456789012345678901234567890");
  store.SetString(SaveKeys::InvestorsKey, "150001");
}

// The native store without a file: its cache is the whole store.
class NoBackend final : public StorageBackend {
 public:
  std::vector<Entry> Open() override { return {}; }
  WriteResult WriteBatch(const std::vector<Entry>&) override { return WriteResult::Written(); }
};

// The game with the native store and the test doubles of the rest of the platform.
struct Rig {
  explicit Rig(std::size_t mines)
      : settings(ServiceSettings::Load(Folder() + "/settings.json")),
        pictures(ScreenPictures::Load(Folder())),
        motion(MotionContent::LoadFolder(Folder())),
        content(ContentWithMines(mines)),
        strings(StringTableLoader::OfLocale(StringTableLoader::LoadFolder(Folder(), content),
                                            StringTableLoader::DefaultLocale)) {
    auto store = std::make_unique<CachedKeyValueStore>(std::make_unique<NoBackend>());
    Seed(*store, content);
    game = std::make_unique<Game>(GameSetup{
        content, std::move(store),
        std::make_unique<testing::BorrowedClock>(clock),
        GameSetup::Platform{settings, adSdk, analyticsSdk, audio, app},
        GameSetup::Views{strings, pictures, motion}});
    game->Start();
  }
  void Frame() {
    clock.Advance(std::chrono::microseconds(static_cast<long long>(FrameSeconds * 1e6)));
    game->Frame(FrameSeconds);
  }

  static constexpr double FrameSeconds = FrameLoop::DefaultMaxDelta;
  ServiceSettings settings;
  ScreenPictures pictures;
  MotionContent motion;
  GameContent content;
  MemoryStringTables strings;
  ManualClock clock;
  ScriptedAdSdk adSdk;
  ScriptedAnalyticsSdk analyticsSdk;
  RecordingAudioOutput audio;
  RecordingAppHost app;
  std::unique_ptr<Game> game;
};

void GameFrame(benchmark::State& state) {
  Log::SetSink(&Log::NullSink());
  Rig rig(static_cast<std::size_t>(state.range(0)));
  std::vector<WidgetChange> changes;
  // Past the start: the offline count, the first refreshes and the creation of every widget.
  for (int i = 0; i < 10; ++i) rig.Frame();
  rig.game->Tree()->TakeChanges(changes);
  for (auto _ : state) {
    rig.Frame();
    rig.game->Tree()->TakeChanges(changes);
  }
  state.counters["widgets"] = static_cast<double>(rig.game->Tree()->Size());
  state.counters["per mine"] = benchmark::Counter(
      static_cast<double>(state.iterations()) * static_cast<double>(state.range(0)),
      benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(GameFrame)->Arg(10)->Arg(40)->Arg(160)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tycoon
