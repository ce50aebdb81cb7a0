/*
 * Turns the JSON text held by the page into string tables: FromPage copies the locale and the
 * source out of the page through two JavaScript calls, and Parse builds one table for each named
 * object in that text.
 */
#include "platform/web/FetchedStringTables.h"

#include <emscripten.h>

#include <cstdlib>
#include <memory>
#include <nlohmann/json.hpp>
#include <unordered_map>

#include "engine/Log.h"
#include "platform/web/OwnedText.h"

namespace {

EM_JS(char*, tycoon_strings_locale, (), { return tycoonNewString(Module.host.texts.locale); });
EM_JS(char*, tycoon_strings_source, (), { return tycoonNewString(Module.host.texts.source); });

}  // namespace

namespace tycoon {

std::vector<StringTable> FetchedStringTables::FromPage() {
  const std::string locale = TakeText(tycoon_strings_locale());
  return Parse(locale, TakeText(tycoon_strings_source()));
}

std::vector<StringTable> FetchedStringTables::Parse(std::string_view locale,
                                                    std::string_view json) {
  std::vector<StringTable> tables;
  // With exceptions off, malformed text yields a discarded value, which is not an object and so
  // takes the same error path as a top-level array.
  const auto all = nlohmann::json::parse(json, nullptr, false);
  if (!all.is_object()) {
    Log::Error("[StringTables] the " + std::string(locale) + " string tables are not a JSON object");
    return tables;
  }
  for (const auto& [name, entries] : all.items()) {
    // A bad table or entry is skipped alone: {"A": {"x": "1", "y": 2}, "B": 3} gives one table, A,
    // holding only x.
    if (!entries.is_object()) continue;
    std::unordered_map<std::string, std::string> texts;
    for (const auto& [key, text] : entries.items()) {
      if (text.is_string()) texts.emplace(key, text.get<std::string>());
    }
    tables.emplace_back(name, std::string(locale), std::move(texts));
  }
  return tables;
}

}  // namespace tycoon
