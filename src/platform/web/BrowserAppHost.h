#pragma once

#include <string_view>

#include "platform/AppHost.h"

namespace tycoon {

// The app around the game in a browser: pages open in a new tab (the privacy and terms pages are
// pages of the site itself, or https addresses); the back key is Escape and the page's history
// back (an installed app's back button); quitting stops the frames, shows that the tab can be
// closed, and has the page shut the game down (which commits the save) right after the press
// that asked for it. One per page.
class BrowserAppHost final : public AppHost {
 public:
  BrowserAppHost();
  ~BrowserAppHost() override;
  BrowserAppHost(const BrowserAppHost&) = delete;
  BrowserAppHost& operator=(const BrowserAppHost&) = delete;

  void OpenUrl(std::string_view address) override;
  void Quit() override;
  bool TakeBackKeyRelease() override;
  void TellSaveWasReset(bool wholeSave) override;

  bool HasQuit() const { return _quit; }
  // From the page.
  void OnBackKeyReleased() { _backKeyReleased = true; }

 private:
  bool _backKeyReleased = false;
  bool _quit = false;
};

}  // namespace tycoon
