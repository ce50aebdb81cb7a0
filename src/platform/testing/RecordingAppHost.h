#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/AppHost.h"

namespace tycoon {

// Records the pages opened and the quits asked for; the test releases the back key.
class RecordingAppHost final : public AppHost {
 public:
  void OpenUrl(std::string_view address) override { opened.emplace_back(address); }
  void Quit() override { ++quits; }
  bool TakeBackKeyRelease() override {
    const bool released = _released;
    _released = false;
    return released;
  }

  void TellSaveWasReset(bool wholeSave) override { saveResets.push_back(wholeSave); }

  void ReleaseBackKey() { _released = true; }

  std::vector<std::string> opened;
  int quits = 0;
  std::vector<bool> saveResets;

 private:
  bool _released = false;
};

}  // namespace tycoon
