#pragma once

#include <memory>
#include <string_view>

#include "platform/AudioSource.h"

namespace tycoon {

// Where sound goes: makes the sources of the authored clips.
class AudioOutput {
 public:
  virtual ~AudioOutput() = default;
  virtual std::unique_ptr<AudioSource> CreateSource(std::string_view clip, bool loop) = 0;
};

}  // namespace tycoon
