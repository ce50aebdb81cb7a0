#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/GameContent.h"
#include "platform/StringTable.h"

namespace tycoon {

// Reads the localised string tables, content/strings/<locale>.json, each an object
// {"StringLocalizationTable": {"key": "text", ...}}, and checks them whole: every key the game
// asks for (StringKeys.h), every mine's name and every key of any other locale must be there
// with a text. A fault throws a ContentError naming the file, the locale and the key.
class StringTableLoader {
 public:
  static constexpr std::string_view FolderName = "strings";
  static constexpr std::string_view Locales[] = {"en", "ru"};
  static constexpr std::string_view DefaultLocale = "en";

  struct LocaleText {
    std::string fileName;  // for messages
    std::string locale;
    std::string text;
  };

  // Every locale's tables from the content folder, checked against each other.
  static std::vector<StringTable> LoadFolder(const std::string& contentFolder,
                                             const GameContent& content);
  // The same from texts already read.
  static std::vector<StringTable> Load(const std::vector<LocaleText>& locales,
                                       const GameContent& content);
  // One locale's tables from its text; fileName is for messages.
  static std::vector<StringTable> Parse(const std::string& fileName, std::string_view locale,
                                        std::string_view text);
  // Fails unless every table of tables has every key.
  static void RequireKeys(const std::string& fileName, std::string_view locale,
                          const std::vector<StringTable>& tables,
                          const std::vector<std::string>& keys);
  // The keys every locale must hold for this content.
  static std::vector<std::string> RequiredKeys(const GameContent& content);
  // The tables of one locale out of LoadFolder's result.
  static std::vector<StringTable> OfLocale(const std::vector<StringTable>& all,
                                           std::string_view locale);
};

}  // namespace tycoon
