/*
 * Hands out audio sources that note their calls in one shared list, which shows the order of plays
 * and stops across clips.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/AudioOutput.h"
#include "platform/testing/RecordingAudioSource.h"

namespace tycoon {

// Makes recording sources named after their clips, all writing to one log.
class RecordingAudioOutput final : public AudioOutput {
 public:
  std::unique_ptr<AudioSource> CreateSource(std::string_view clip, bool) override {
    return std::make_unique<RecordingAudioSource>(std::string(clip), _log);
  }
  // The same source under its concrete type, so that a test can call Finish or Starts on it.
  std::unique_ptr<RecordingAudioSource> CreateRecording(std::string_view clip) {
    return std::make_unique<RecordingAudioSource>(std::string(clip), _log);
  }

  const std::vector<std::string>& Log() const { return *_log; }
  void ClearLog() { _log->clear(); }

 private:
  // Sources share ownership, so they can outlive this output; clearing empties the list in place
  // and they go on writing to it.
  RecordingAudioSource::SharedLog _log = std::make_shared<std::vector<std::string>>();
};

}  // namespace tycoon
