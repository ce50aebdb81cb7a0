#pragma once

#include "platform/AppHost.h"

namespace tycoon {

// For native programs without a window (simulator, tools): no browser and no back key; a quit
// is only remembered, for the program to end its loop.
class NullAppHost final : public AppHost {
 public:
  void OpenUrl(std::string_view address) override;
  void Quit() override { _quitAsked = true; }
  bool TakeBackKeyRelease() override { return false; }

  bool QuitAsked() const { return _quitAsked; }

 private:
  bool _quitAsked = false;
};

}  // namespace tycoon
