#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/AudioSource.h"

namespace tycoon {

// A source that writes what happens to it into a log shared with its siblings: "play NAME",
// "restart NAME" (played while still playing), "stop NAME". The test ends a clip with Finish.
class RecordingAudioSource final : public AudioSource {
 public:
  using SharedLog = std::shared_ptr<std::vector<std::string>>;

  RecordingAudioSource(std::string name, SharedLog log)
      : _name(std::move(name)), _log(std::move(log)) {}

  void Play() override {
    _log->push_back((_playing ? "restart " : "play ") + _name);
    _playing = true;
    ++_starts;
  }
  void Stop() override {
    _log->push_back("stop " + _name);
    _playing = false;
  }
  bool IsPlaying() const override { return _playing; }

  void Finish() { _playing = false; }
  int Starts() const { return _starts; }
  const std::string& Name() const { return _name; }

 private:
  std::string _name;
  SharedLog _log;
  bool _playing = false;
  int _starts = 0;
};

}  // namespace tycoon
