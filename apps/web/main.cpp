// The browser entry point: set up, start, one frame per animation frame (the page calls
// tycoon_frame), clean up. Provisional wiring of the parts until the game's one assembly (Game)
// lands and replaces the Session below.
#include <emscripten.h>

#include <exception>
#include <memory>
#include <string>

#include "engine/FrameLoop.h"
#include "engine/Log.h"
#include "game/ContentLoader.h"
#include "game/GameModel.h"
#include "game/GameScene.h"
#include "game/GameServices.h"
#include "game/MotionContent.h"
#include "game/ScreenPictures.h"
#include "platform/WidgetTree.h"
#include "platform/web/BrowserPlatform.h"
#include "platform/web/DomRenderer.h"
#include "services/ServiceSettings.h"

namespace {

using namespace tycoon;

constexpr const char* ContentFolder = "/content";

struct Session {
  BrowserPlatform platform;
  ServiceSettings settings = ServiceSettings::Load(std::string(ContentFolder) + "/settings.json");
  ScreenPictures pictures = ScreenPictures::Load(ContentFolder);
  MotionContent motion = MotionContent::LoadFolder(ContentFolder);
  FrameLoop loop;
  WidgetTree tree;
  GameModel model{ContentLoader::LoadFolder(ContentFolder), platform.Store(), platform.Clock(),
                  loop};
  GameServices services{model, settings, platform.AdSdk(), platform.AnalyticsSdk(),
                        platform.Audio(), platform.App()};
  GameScene scene{model, services, tree, platform.Strings(), pictures, motion, settings};
  DomRenderer renderer{tree};
};

Session* g_session = nullptr;

EM_JS(void, tycoon_fail, (const char* message), { Module.host.fail(UTF8ToString(message)); });

void Fail(const std::string& message) {
  Log::Error(message);
  tycoon_fail(message.c_str());
  g_session = nullptr;  // left as it is: nothing of it may run or write again
}

}  // namespace

extern "C" EMSCRIPTEN_KEEPALIVE void tycoon_frame(double delta) {
  if (!g_session) return;
  g_session->loop.Tick(delta);
  if (!g_session->renderer.Render()) g_session = nullptr;
}

// The page was hidden or is going away: the save is made durable now.
extern "C" EMSCRIPTEN_KEEPALIVE void tycoon_page_hidden() {
  if (g_session) g_session->platform.Store().Commit();
}

extern "C" EMSCRIPTEN_KEEPALIVE void tycoon_page_shown() {}

// Another tab takes the game over: commit, then never run or write again.
extern "C" EMSCRIPTEN_KEEPALIVE void tycoon_suspend() {
  if (!g_session) return;
  g_session->platform.Store().Commit();
  g_session = nullptr;
}

int main() {
  try {
    g_session = new Session();
    g_session->model.Start();
    if (!g_session->renderer.Render()) g_session = nullptr;
  } catch (const std::exception& error) {
    Fail(std::string("The game could not start: ") + error.what());
  }
  return 0;
}
