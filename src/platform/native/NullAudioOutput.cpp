/*
 * Hands out sources that hold only a playing flag. Clip and loop are ignored, so even a source
 * that does not loop plays until Stop.
 */
#include "platform/native/NullAudioOutput.h"

namespace tycoon {
namespace {

class SilentSource final : public AudioSource {
 public:
  void Play() override { _playing = true; }
  void Stop() override { _playing = false; }
  bool IsPlaying() const override { return _playing; }

 private:
  bool _playing = false;
};

}  // namespace

std::unique_ptr<AudioSource> NullAudioOutput::CreateSource(std::string_view, bool) {
  return std::make_unique<SilentSource>();
}

}  // namespace tycoon
