#pragma once

namespace tycoon {

// One audio source with its clip. Playing a source that is still playing starts its clip again
// from the beginning; a source plays one clip at a time.
class AudioSource {
 public:
  virtual ~AudioSource() = default;
  virtual void Play() = 0;
  virtual void Stop() = 0;
  virtual bool IsPlaying() const = 0;
};

}  // namespace tycoon
