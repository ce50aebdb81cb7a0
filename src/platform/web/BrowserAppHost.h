#pragma once

#include "platform/AppHost.h"

namespace tycoon {

// The app around the game in a browser (web/js/app.mjs): a page address opens in a new tab,
// the back key is Escape or the browser's back (the page keeps one history entry of its own for
// it), and quitting commits the save, stops the game and says that the tab can be closed. One
// per page.
class BrowserAppHost final : public AppHost {
 public:
  BrowserAppHost();
  ~BrowserAppHost() override;
  BrowserAppHost(const BrowserAppHost&) = delete;
  BrowserAppHost& operator=(const BrowserAppHost&) = delete;

  void OpenUrl(std::string_view address) override;
  void Quit() override;
  bool TakeBackKeyRelease() override;

  // From the page, when the back key was released.
  void OnBackKey() { _backKeyReleased = true; }

 private:
  bool _backKeyReleased = false;
};

}  // namespace tycoon
