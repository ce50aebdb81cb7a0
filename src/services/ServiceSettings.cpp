#include "services/ServiceSettings.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

namespace tycoon {
namespace {

std::string Text(const nlohmann::json& settings, const char* name, std::string_view source) {
  const auto it = settings.find(name);
  if (it == settings.end()) {
    throw ServiceSettings::Error(std::string(source) + ": \"" + name + "\" is missing");
  }
  if (!it->is_string()) {
    throw ServiceSettings::Error(std::string(source) + ": \"" + name + "\" must be a text");
  }
  return it->get<std::string>();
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
  result._adAppKey = Text(settings, "adAppKey", source);
  if (std::optional<std::string> problem = AdAppKeyProblem(result._adAppKey)) {
    throw Error(std::string(source) + ": \"adAppKey\" " + *problem);
  }
  result._analyticsFile = Text(settings, "analyticsFile", source);
  if (result._analyticsFile.empty()) {
    throw Error(std::string(source) + ": \"analyticsFile\" must not be empty");
  }
  return result;
}

ServiceSettings ServiceSettings::Load(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw Error(path + ": cannot be read");
  std::ostringstream text;
  text << in.rdbuf();
  return Parse(text.str(), path);
}

std::optional<std::string> ServiceSettings::AdAppKeyProblem(std::string_view key) {
  const std::string expected =
      "must be " + std::to_string(AdAppKeyLength) + " lowercase hexadecimal characters";
  if (key.size() != AdAppKeyLength) {
    return expected + "; it has " + std::to_string(key.size());
  }
  for (std::size_t i = 0; i < key.size(); ++i) {
    const char c = key[i];
    if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) {
      return expected + "; character " + std::to_string(i + 1) + " is not one";
    }
  }
  return std::nullopt;
}

}  // namespace tycoon
