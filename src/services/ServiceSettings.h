#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace tycoon {

// The services' build settings, authored in content/settings.json: the advertising SDK's
// application key and the file the native analytics write to. Kept out of the code so that a
// build for another store account changes only content.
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

  const std::string& AdAppKey() const { return _adAppKey; }
  const std::string& AnalyticsFile() const { return _analyticsFile; }

 private:
  std::string _adAppKey;
  std::string _analyticsFile;
};

}  // namespace tycoon
