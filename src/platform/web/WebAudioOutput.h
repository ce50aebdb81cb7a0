#pragma once

#include <memory>
#include <string_view>

#include "platform/AudioOutput.h"

namespace tycoon {

// Sound through the page's Web Audio: each source is a clip the page loads and plays. Browsers
// let a page make sound only after the player's first gesture; until then a source that is
// asked to play counts as playing, and the page starts the looping music at that gesture.
class WebAudioOutput final : public AudioOutput {
 public:
  std::unique_ptr<AudioSource> CreateSource(std::string_view clip, bool loop) override;
};

}  // namespace tycoon
