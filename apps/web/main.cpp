// The browser entry point: set up, start, one Game.Frame per animation frame (the page calls
// tycoon_frame), the page hidden and shown handed on, clean up. Everything else is the game's one
// assembly (Game), the browser back ends (BrowserPlatform) and the saves dialog (BrowserSaves).
#include <emscripten.h>

#include <exception>
#include <memory>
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

// One run of the game on this page.
struct Page {
  BrowserPlatform platform;
  ServiceSettings settings = ServiceSettings::Load(std::string(ContentFolder) + "/settings.json");
  ScreenPictures pictures = ScreenPictures::Load(ContentFolder);
  MotionContent motion = MotionContent::LoadFolder(ContentFolder);
  LocalStorageShelf shelf{BrowserSaves::ShelfPrefix};
  std::unique_ptr<CachedKeyValueStore> madeStore = BrowserPlatform::MakeStore();
  CachedKeyValueStore& store = *madeStore;  // the game's from here on
  Game game{GameSetup{
      ContentLoader::LoadFolder(ContentFolder), std::move(madeStore), BrowserPlatform::MakeClock(),
      GameSetup::Platform{settings, platform.AdSdk(), platform.AnalyticsSdk(), platform.Audio(),
                          platform.App()},
      GameSetup::Views{platform.Strings(), pictures, motion},
      GameSetup::Saves{shelf, [this] { return store.Entries(); },
                       [] { return LocalStorageBackend(BrowserPlatform::StoragePrefix).Open(); }}}};
  DomRenderer renderer{*game.Tree()};
  BrowserSaves saves{game, store, BrowserPlatform::StoragePrefix};
};

Page* g_page = nullptr;

EM_JS(void, tycoon_fail, (const char* message), { Module.host.fail(UTF8ToString(message)); });

bool Playing() { return g_page != nullptr && g_page->game.IsRunning(); }

}  // namespace

extern "C" EMSCRIPTEN_KEEPALIVE void tycoon_frame(double delta) {
  if (!Playing() || g_page->platform.App().HasQuit()) return;
  g_page->game.Frame(delta);
  if (!g_page->renderer.Render()) g_page->game.Shutdown();
}

extern "C" EMSCRIPTEN_KEEPALIVE void tycoon_page_hidden() {
  if (Playing()) g_page->game.OnHidden();
}

extern "C" EMSCRIPTEN_KEEPALIVE void tycoon_page_shown() {
  if (Playing()) g_page->game.OnShown();
}

// Quit, or another tab takes the game over: commit and stop for good; nothing runs or writes
// after this.
extern "C" EMSCRIPTEN_KEEPALIVE void tycoon_shutdown() {
  if (Playing()) g_page->game.Shutdown();
}

int main() {
  try {
    g_page = new Page();
    g_page->game.Start();
    if (!g_page->renderer.Render()) g_page->game.Shutdown();
  } catch (const std::exception& error) {
    const std::string message = std::string("The game could not start: ") + error.what();
    Log::Error(message);
    tycoon_fail(message.c_str());
    g_page = nullptr;  // left as it is: nothing of it may run or write again
  }
  return 0;
}
