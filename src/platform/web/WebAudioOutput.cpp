/*
 * Plays clips by forwarding to the page's audio object. CreateSource gets an integer id from the
 * page, and the source it returns passes that id back with each play, stop and query, so the
 * playing state lives in JavaScript.
 */
#include "platform/web/WebAudioOutput.h"

#include <emscripten.h>

#include <string>

namespace {

EM_JS(int, tycoon_audio_create, (const char* clip, bool loop), {
  return Module.host.audio.createSource(UTF8ToString(clip), loop);
});
EM_JS(void, tycoon_audio_play, (int source), { Module.host.audio.play(source); });
EM_JS(void, tycoon_audio_stop, (int source), { Module.host.audio.stop(source); });
EM_JS(bool, tycoon_audio_is_playing, (int source), {
  return Module.host.audio.isPlaying(source);
});

class WebAudioSource final : public tycoon::AudioSource {
 public:
  explicit WebAudioSource(int id) : _id(id) {}
  void Play() override { tycoon_audio_play(_id); }
  void Stop() override { tycoon_audio_stop(_id); }
  bool IsPlaying() const override { return tycoon_audio_is_playing(_id); }

 private:
  int _id;
};

}  // namespace

namespace tycoon {

std::unique_ptr<AudioSource> WebAudioOutput::CreateSource(std::string_view clip, bool loop) {
  // Copied because a view need not end in the zero that UTF8ToString reads up to.
  const std::string name(clip);
  return std::make_unique<WebAudioSource>(tycoon_audio_create(name.c_str(), loop));
}

}  // namespace tycoon
