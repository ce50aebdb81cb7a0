/*
 * Turns the text files of the locales into string tables and stops at the first fault. LoadFolder
 * reads the files and passes them to Load, which parses them, pools the keys to demand and checks
 * each locale against that pool before handing its tables on. Faults in the text or the keys are
 * thrown as ContentError with the file, the locale and, where one is known, the table or key.
 */
#include "game/StringTableLoader.h"

#include <nlohmann/json.hpp>
#include <set>
#include <unordered_map>

#include "game/ContentError.h"
#include "game/ContentFile.h"
#include "game/StringKeys.h"
#include "toolkit/StringLocalizer.h"

namespace tycoon {
namespace {

using Json = nlohmann::json;

std::string ItemOf(std::string_view locale) { return "locale " + std::string(locale); }

// A folder with or without its closing slash gives the same path, and an empty folder gives one
// that starts at FolderName.
std::string FilePath(const std::string& contentFolder, std::string_view locale) {
  std::string prefix = contentFolder;
  if (!prefix.empty() && prefix.back() != '/') prefix += '/';
  return prefix + std::string(StringTableLoader::FolderName) + "/" + std::string(locale) + ".json";
}

}  // namespace

std::vector<StringTable> StringTableLoader::Parse(const std::string& fileName,
                                                  std::string_view locale, std::string_view text) {
  Json document;
  try {
    // The parser throws here, so its own message can be passed on in the ContentError.
    document = Json::parse(text.begin(), text.end());
  } catch (const Json::parse_error& error) {
    throw ContentError(fileName, ItemOf(locale), "", std::string("not valid JSON: ") + error.what());
  }
  if (!document.is_object() || document.empty()) {
    throw ContentError(fileName, ItemOf(locale), "",
                       "must be an object of tables, such as \"" +
                           std::string(StringLocalizer::TableName) + "\"");
  }
  std::vector<StringTable> tables;
  for (const auto& [tableName, entries] : document.items()) {
    if (!entries.is_object()) {
      throw ContentError(fileName, ItemOf(locale), tableName, "must be an object of key: text");
    }
    std::unordered_map<std::string, std::string> texts;
    for (const auto& [key, value] : entries.items()) {
      // The type is tested before get_ref, which may be asked for a string only when the value is
      // one.
      if (!value.is_string() || value.get_ref<const std::string&>().empty()) {
        throw ContentError(fileName, ItemOf(locale), tableName + "." + key,
                           "must be a text that is not empty");
      }
      texts.emplace(key, value.get<std::string>());
    }
    tables.emplace_back(tableName, std::string(locale), std::move(texts));
  }
  return tables;
}

void StringTableLoader::RequireKeys(const std::string& fileName, std::string_view locale,
                                    const std::vector<StringTable>& tables,
                                    const std::vector<std::string>& keys) {
  // Expects the tables of one locale: among several with this name, only the last would be
  // checked.
  const StringTable* table = nullptr;
  for (const StringTable& candidate : tables) {
    if (candidate.Name() == StringLocalizer::TableName) table = &candidate;
  }
  const std::string name(StringLocalizer::TableName);
  if (table == nullptr) {
    throw ContentError(fileName, ItemOf(locale), name, "the table is missing");
  }
  for (const std::string& key : keys) {
    if (table->Find(key) == nullptr) {
      throw ContentError(fileName, ItemOf(locale), name + "." + key, "the key is missing");
    }
  }
}

std::vector<std::string> StringTableLoader::RequiredKeys(const GameContent& content) {
  // Mines that share a name key put it here twice; Load gathers the list in a set, which drops the
  // repeats.
  std::vector<std::string> keys(std::begin(GameStringKeys), std::end(GameStringKeys));
  for (const MineContent& mine : content.mines) keys.push_back(mine.data._mineAsset._mineNameKey);
  return keys;
}

std::vector<StringTable> StringTableLoader::LoadFolder(const std::string& contentFolder,
                                                       const GameContent& content) {
  std::vector<LocaleText> locales;
  for (std::string_view locale : Locales) {
    const std::string path = FilePath(contentFolder, locale);
    locales.push_back(LocaleText{path, std::string(locale), ReadContentFile(path)});
  }
  return Load(locales, content);
}

std::vector<StringTable> StringTableLoader::Load(const std::vector<LocaleText>& locales,
                                                 const GameContent& content) {
  // Two passes are needed because the set of keys is complete only after the last locale is
  // parsed. If the first locale has "a" and "b" and the second only "a", the second fails in the
  // later pass for lacking "b".
  std::vector<std::vector<StringTable>> byLocale;
  std::set<std::string> keys;
  for (const std::string& key : RequiredKeys(content)) keys.insert(key);
  for (const LocaleText& locale : locales) {
    byLocale.push_back(Parse(locale.fileName, locale.locale, locale.text));
    // A key one locale has and another lacks would show as its key in the other.
    for (const StringTable& table : byLocale.back()) {
      // Only this table is compared across locales; others may differ in their keys.
      if (table.Name() != StringLocalizer::TableName) continue;
      for (const auto& entry : table.Entries()) keys.insert(entry.first);
    }
  }
  const std::vector<std::string> required(keys.begin(), keys.end());
  std::vector<StringTable> all;
  // Parsing added one element per locale in order, so index i pairs a file name with its own
  // tables.
  for (std::size_t i = 0; i < byLocale.size(); ++i) {
    RequireKeys(locales[i].fileName, locales[i].locale, byLocale[i], required);
    for (StringTable& table : byLocale[i]) all.push_back(std::move(table));
  }
  return all;
}

std::vector<StringTable> StringTableLoader::OfLocale(const std::vector<StringTable>& all,
                                                     std::string_view locale) {
  // The matches are copied, so the full list stays intact for another locale; a locale that is not
  // in it gives an empty result.
  std::vector<StringTable> tables;
  for (const StringTable& table : all) {
    if (table.Locale() == locale) tables.push_back(table);
  }
  return tables;
}

}  // namespace tycoon
