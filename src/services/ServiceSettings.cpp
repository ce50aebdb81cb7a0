/*
 * Turns the settings' JSON text into a checked ServiceSettings, or throws an Error that names the
 * source and the field. Load reads the file and hands its text to Parse, which takes the fields
 * one after another and stops at the first problem, so a half-filled result never reaches the
 * caller. AddressProblem and AdAppKeyProblem throw nothing for a bad value: they return the end of
 * a sentence, which Parse completes with the source and the field's name.
 */
#include "services/ServiceSettings.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

namespace tycoon {
namespace {

// A text field that must be there; `path` names it in messages ("sounds.open").
std::string Text(const nlohmann::json& settings, const char* name, std::string_view source,
                 const std::string& path) {
  const auto it = settings.find(name);
  if (it == settings.end()) {
    throw ServiceSettings::Error(std::string(source) + ": \"" + path + "\" is missing");
  }
  if (!it->is_string()) {
    throw ServiceSettings::Error(std::string(source) + ": \"" + path + "\" must be a text");
  }
  // An empty text is refused like a missing one; get_ref looks at the string in place, without
  // copying it.
  if (it->get_ref<const std::string&>().empty()) {
    throw ServiceSettings::Error(std::string(source) + ": \"" + path + "\" must not be empty");
  }
  return it->get<std::string>();
}

std::string Text(const nlohmann::json& settings, const char* name, std::string_view source) {
  // A top-level field is its own path in messages.
  return Text(settings, name, source, name);
}

// [r, g, b, a], each a whole number from 0 to 255.
Color Bytes(const nlohmann::json& object, const char* name, std::string_view source,
            const std::string& path) {
  const auto it = object.find(name);
  // Throws every time it is called, so the code after a failed test is not reached.
  const auto fail = [&] {
    throw ServiceSettings::Error(std::string(source) + ": \"" + path +
                                 "\" must be [red, green, blue, alpha], each from 0 to 255");
  };
  // The order matters: the iterator may be read only once it is known not to be the end, and the
  // loop below relies on there being four elements.
  if (it == object.end() || !it->is_array() || it->size() != 4) fail();
  int channel[4];
  for (std::size_t i = 0; i < 4; ++i) {
    const nlohmann::json& value = (*it)[i];
    // Tested as long long before it is narrowed to int: 4294967296 read straight into a 32-bit int
    // could come out as 0 and pass. 255 is taken, while 256, -1 and 255.0 are refused, the last
    // because it is not an integer in the JSON.
    if (!value.is_number_integer() || value.get<long long>() < 0 || value.get<long long>() > 255) {
      fail();
    }
    channel[i] = value.get<int>();
  }
  return Color::FromBytes(channel[0], channel[1], channel[2], channel[3]);
}

// [x, y] in the page's pixels.
Vector3 Position(const nlohmann::json& object, const char* name, std::string_view source,
                 const std::string& path) {
  const auto it = object.find(name);
  // Fractions and negative numbers are taken here, unlike in the colours.
  if (it == object.end() || !it->is_array() || it->size() != 2 || !(*it)[0].is_number() ||
      !(*it)[1].is_number()) {
    throw ServiceSettings::Error(std::string(source) + ": \"" + path + "\" must be [x, y]");
  }
  return Vector3{(*it)[0].get<float>(), (*it)[1].get<float>(), 0.0f};
}

}  // namespace

ServiceSettings ServiceSettings::Parse(std::string_view json, std::string_view source) {
  nlohmann::json settings;
  try {
    settings = nlohmann::json::parse(json);
  } catch (const nlohmann::json::parse_error& e) {
    throw Error(std::string(source) + ": not valid JSON (" + e.what() + ")");
  }
  if (!settings.is_object()) throw Error(std::string(source) + ": must be a JSON object");

  ServiceSettings result;
  // Not read through Text, so an empty key gets past the type test and is refused by
  // AdAppKeyProblem, whose message then says that it has 0 characters.
  const auto key = settings.find("adAppKey");
  if (key == settings.end()) throw Error(std::string(source) + ": \"adAppKey\" is missing");
  if (!key->is_string()) throw Error(std::string(source) + ": \"adAppKey\" must be a text");
  result._adAppKey = key->get<std::string>();
  if (std::optional<std::string> problem = AdAppKeyProblem(result._adAppKey)) {
    throw Error(std::string(source) + ": \"adAppKey\" " + *problem);
  }
  // Each name is paired with a pointer to the member it fills, so both addresses go through the
  // same two checks.
  for (auto [name, field] : {std::pair{"privacyPolicyAddress", &result._privacyPolicyAddress},
                             std::pair{"termsAddress", &result._termsAddress}}) {
    *field = Text(settings, name, source);
    if (std::optional<std::string> problem = AddressProblem(*field)) {
      throw Error(std::string(source) + ": \"" + name + "\" " + *problem);
    }
  }
  result._analyticsFile = Text(settings, "analyticsFile", source);
  // The block is checked before its fields, so that a missing one is reported as a whole and not
  // as its first clip.
  const auto sounds = settings.find("sounds");
  if (sounds == settings.end() || !sounds->is_object()) {
    throw Error(std::string(source) + ": \"sounds\" must be an object naming the five clips");
  }
  result._sounds.backgroundMusic = Text(*sounds, "backgroundMusic", source, "sounds.backgroundMusic");
  result._sounds.coinDrop = Text(*sounds, "coinDrop", source, "sounds.coinDrop");
  result._sounds.open = Text(*sounds, "open", source, "sounds.open");
  result._sounds.switchSound = Text(*sounds, "switch", source, "sounds.switch");
  result._sounds.upgrade = Text(*sounds, "upgrade", source, "sounds.upgrade");
  const auto switches = settings.find("switches");
  if (switches == settings.end() || !switches->is_object()) {
    throw Error(std::string(source) + ": \"switches\" must be an object with the switches' look");
  }
  result._switches.background = Bytes(*switches, "background", source, "switches.background");
  result._switches.handle = Bytes(*switches, "handle", source, "switches.handle");
  result._switches.backgroundActive =
      Bytes(*switches, "backgroundActive", source, "switches.backgroundActive");
  result._switches.handleActive = Bytes(*switches, "handleActive", source, "switches.handleActive");
  result._switches.handleOffPosition =
      Position(*switches, "handleOffPosition", source, "switches.handleOffPosition");
  return result;
}

ServiceSettings ServiceSettings::Load(const std::string& path) {
  // An empty file opens without an error; its empty text is then refused by Parse as not valid
  // JSON.
  std::ifstream in(path, std::ios::binary);
  if (!in) throw Error(path + ": cannot be read");
  std::ostringstream text;
  text << in.rdbuf();
  return Parse(text.str(), path);
}

std::optional<std::string> ServiceSettings::AddressProblem(std::string_view address) {
  constexpr std::string_view Https = "https://";
  const bool https = address.substr(0, Https.size()) == Https;
  std::string_view rest = https ? address.substr(Https.size()) : address;
  if (rest.empty()) return "must name a page";
  for (char c : rest) {
    const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                       std::string_view("-._~/").find(c) != std::string_view::npos;
    // An address with a query or fragment is fine on https; a local page is a plain path.
    const bool query = https && std::string_view("?=&#%:+").find(c) != std::string_view::npos;
    // A local page may hold no colon, which is what stops "javascript:" and "file:" addresses.
    if (!plain && !query) {
      return "must be an https address or a page of the game's site such as \"privacy.html\"";
    }
  }
  // Two dots are refused wherever they stand, so "a..b.html" fails just as "../b.html" does.
  if (!https && (rest.front() == '/' || rest.find("..") != std::string_view::npos)) {
    return "must be a page inside the game's site (no leading / and no ..)";
  }
  return std::nullopt;
}

std::optional<std::string> ServiceSettings::AdAppKeyProblem(std::string_view key) {
  const std::string expected =
      "must be " + std::to_string(AdAppKeyLength) + " lowercase hexadecimal characters";
  // The length comes first; the message gives the count, not the key.
  if (key.size() != AdAppKeyLength) {
    return expected + "; it has " + std::to_string(key.size());
  }
  for (std::size_t i = 0; i < key.size(); ++i) {
    const char c = key[i];
    if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) {
      // Positions are counted from 1 in the message, so a wrong first character, at i = 0, is
      // reported as character 1.
      return expected + "; character " + std::to_string(i + 1) + " is not one";
    }
  }
  return std::nullopt;
}

}  // namespace tycoon
