#pragma once

#include "platform/AudioOutput.h"

namespace tycoon {

// Silence for native builds (simulator, tools): each source only remembers whether it plays.
// Nothing ends by itself, since no clip is decoded.
class NullAudioOutput final : public AudioOutput {
 public:
  std::unique_ptr<AudioSource> CreateSource(std::string_view clip, bool loop) override;
};

}  // namespace tycoon
