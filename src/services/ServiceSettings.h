#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "toolkit/WidgetValues.h"

namespace tycoon {

// The services' build settings, authored in content/settings.json: the advertising SDK's
// application key, the addresses of the privacy-policy and terms pages, the file the native
// analytics write to, the clips of the five audio sources and the look of the sound settings'
// switches. Kept out of the code so that a build for another store account changes only content.
class ServiceSettings {
 public:
  static constexpr std::size_t AdAppKeyLength = 48;

  // A settings file that cannot be used; the message says which and why.
  class Error : public std::runtime_error {
   public:
    using std::runtime_error::runtime_error;
  };

  // Reads and checks the settings; `source` names the file in messages.
  static ServiceSettings Parse(std::string_view json, std::string_view source);
  static ServiceSettings Load(const std::string& path);

  // What is wrong with an application key, or nothing when it is 48 lowercase hexadecimal
  // characters. Never quotes the key.
  static std::optional<std::string> AdAppKeyProblem(std::string_view key);

  // What is wrong with a page address, or nothing when it is an https address or a page of the
  // game's own site ("privacy.html"). It is opened in the system browser, so nothing else
  // (javascript:, file:, a path out of the site) is taken.
  static std::optional<std::string> AddressProblem(std::string_view address);

  struct SoundClips {
    std::string backgroundMusic;
    std::string coinDrop;
    std::string open;
    std::string switchSound;  // also the click
    std::string upgrade;
  };

  // The sound settings' switches: the colours of their background and handle when off (as
  // authored on the pictures) and when on, and the handle's place when off; on, it sits at the
  // mirror of that place through the switch's middle. Colours are 0-255 per channel.
  struct SwitchLook {
    Color background;
    Color handle;
    Color backgroundActive;
    Color handleActive;
    Vector3 handleOffPosition;
  };

  const std::string& AdAppKey() const { return _adAppKey; }
  const std::string& PrivacyPolicyAddress() const { return _privacyPolicyAddress; }
  const std::string& TermsAddress() const { return _termsAddress; }
  const std::string& AnalyticsFile() const { return _analyticsFile; }
  const SoundClips& Sounds() const { return _sounds; }
  const SwitchLook& Switches() const { return _switches; }

 private:
  std::string _adAppKey;
  std::string _privacyPolicyAddress;
  std::string _termsAddress;
  std::string _analyticsFile;
  SoundClips _sounds;
  SwitchLook _switches;
};

}  // namespace tycoon
