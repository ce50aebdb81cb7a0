// The browser entry point: set up (in steps the page calls, tycoon_setup_step), start, one
// Game.Frame per animation frame (the page calls tycoon_frame), the page hidden and shown handed
// on, clean up. Everything else is the game's one
// assembly (Game), the browser back ends (BrowserPlatform) and the saves dialog (BrowserSaves).
#include <emscripten.h>

#include <cstddef>
#include <exception>
#include <iterator>
#include <memory>
#include <optional>
#include <string>

#include "BrowserSaves.h"
#include "engine/Log.h"
#include "game/ContentLoader.h"
#include "game/Game.h"
#include "game/MotionContent.h"
#include "game/ScreenPictures.h"
#include "platform/web/BrowserPlatform.h"
#include "platform/web/DomRenderer.h"
#include "platform/web/LocalStorageBackend.h"
#include "platform/web/LocalStorageShelf.h"
#include "services/ServiceSettings.h"

namespace {

using namespace tycoon;

constexpr const char* ContentFolder = "/content";

// One run of the game on this page, put together a step at a time: the page gives the browser
// its turn between two steps (tycoon_setup_step), so that the start is no one long task.
struct Page {
  BrowserPlatform platform;
  ServiceSettings settings = ServiceSettings::Load(std::string(ContentFolder) + "/settings.json");
  ScreenPictures pictures = ScreenPictures::Load(ContentFolder);
  MotionContent motion = MotionContent::LoadFolder(ContentFolder);
  LocalStorageShelf shelf{BrowserSaves::ShelfPrefix};
  std::unique_ptr<CachedKeyValueStore> madeStore = BrowserPlatform::MakeStore();
  CachedKeyValueStore& store = *madeStore;  // the game's from here on
  std::optional<GameContent> content;       // read, until the game takes it
  std::unique_ptr<Game> game;
  std::unique_ptr<DomRenderer> renderer;
  std::unique_ptr<BrowserSaves> saves;

  void ReadContent() { content = ContentLoader::LoadFolder(ContentFolder); }

  void MakeGame() {
    game = std::make_unique<Game>(GameSetup{
        std::move(*content), std::move(madeStore), BrowserPlatform::MakeClock(),
        GameSetup::Platform{settings, platform.AdSdk(), platform.AnalyticsSdk(), platform.Audio(),
                            platform.App()},
        GameSetup::Views{platform.Strings(), pictures, motion},
        GameSetup::Saves{shelf, [this] { return store.Entries(); },
                         [] { return LocalStorageBackend(BrowserPlatform::StoragePrefix).Open(); }}});
    content.reset();
    renderer = std::make_unique<DomRenderer>(*game->Tree());
    saves = std::make_unique<BrowserSaves>(*game, store, BrowserPlatform::StoragePrefix);
  }

  void StartGame() { game->Start(); }

  // The first page update: the whole first screen.
  void FirstRender() {
    if (!renderer->Render()) game->Shutdown();
  }
};

// The steps after the page itself, in order.
constexpr void (Page::*SetupSteps[])() = {&Page::ReadContent, &Page::MakeGame, &Page::StartGame,
                                          &Page::FirstRender};

Page* g_page = nullptr;

EM_JS(void, tycoon_fail, (const char* message), { Module.host.fail(UTF8ToString(message)); });

std::size_t g_nextStep = 0;

bool Playing() { return g_page != nullptr && g_page->game && g_page->game->IsRunning(); }

// A step that throws ends the start: the page says why, and nothing of it runs again.
template <typename Step>
void SetUp(Step&& step) {
  try {
    step();
  } catch (const std::exception& error) {
    const std::string message = std::string("The game could not start: ") + error.what();
    Log::Error(message);
    tycoon_fail(message.c_str());
    g_page = nullptr;  // left as it is: nothing of it may run or write again
  }
}

}  // namespace

// The next step of the start; true while steps remain (false once started, or once a step failed).
extern "C" EMSCRIPTEN_KEEPALIVE bool tycoon_setup_step() {
  if (g_page == nullptr || g_nextStep >= std::size(SetupSteps)) return false;
  SetUp([] { (g_page->*SetupSteps[g_nextStep++])(); });
  return g_page != nullptr && g_nextStep < std::size(SetupSteps);
}

extern "C" EMSCRIPTEN_KEEPALIVE void tycoon_frame(double delta) {
  if (!Playing() || g_page->platform.App().HasQuit()) return;
  g_page->game->Frame(delta);
  if (!g_page->renderer->Render()) g_page->game->Shutdown();
}

extern "C" EMSCRIPTEN_KEEPALIVE void tycoon_page_hidden() {
  if (Playing()) g_page->game->OnHidden();
}

extern "C" EMSCRIPTEN_KEEPALIVE void tycoon_page_shown() {
  if (Playing()) g_page->game->OnShown();
}

// Quit, or another tab takes the game over: commit and stop for good; nothing runs or writes
// after this.
extern "C" EMSCRIPTEN_KEEPALIVE void tycoon_shutdown() {
  if (Playing()) g_page->game->Shutdown();
}

// The page and the platform; the page then runs tycoon_setup_step until it answers false.
int main() {
  SetUp([] { g_page = new Page(); });
  return 0;
}
