/*
 * Links the game to the page's app object: opening pages, quitting and save resets go out through
 * JavaScript calls, while the back key comes in through an exported function. That function finds
 * the host through a global pointer set during construction.
 */
#include "platform/web/BrowserAppHost.h"

#include <emscripten.h>

#include <string>

namespace {

tycoon::BrowserAppHost* g_app = nullptr;

EM_JS(void, tycoon_app_open, (const char* address), {
  Module.host.app.openUrl(UTF8ToString(address));
});
EM_JS(void, tycoon_app_quit, (), { Module.host.app.quit(); });
EM_JS(void, tycoon_app_save_reset, (bool whole), { Module.host.app.saveReset(whole); });

}  // namespace

extern "C" EMSCRIPTEN_KEEPALIVE void tycoon_back_key() {
  if (g_app) g_app->OnBackKeyReleased();
}

namespace tycoon {

BrowserAppHost::BrowserAppHost() { g_app = this; }

BrowserAppHost::~BrowserAppHost() {
  // A newer host may have taken the pointer over, and it must stay registered.
  if (g_app == this) g_app = nullptr;
}

void BrowserAppHost::OpenUrl(std::string_view address) {
  const std::string text(address);
  tycoon_app_open(text.c_str());
}

void BrowserAppHost::Quit() {
  // Repeated requests reach the page only once.
  if (_quit) return;
  _quit = true;
  tycoon_app_quit();
}

void BrowserAppHost::TellSaveWasReset(bool wholeSave) { tycoon_app_save_reset(wholeSave); }

bool BrowserAppHost::TakeBackKeyRelease() {
  // Reading clears the flag, so several releases between two calls count as one.
  const bool released = _backKeyReleased;
  _backKeyReleased = false;
  return released;
}

}  // namespace tycoon
