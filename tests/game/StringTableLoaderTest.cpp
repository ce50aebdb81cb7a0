/*
 * Checks the game's text tables and the errors their loader raises. The first two tests load the
 * shipped content folder and look at the real texts: that the required keys are there, that two
 * button labels differ, and how the Russian table addresses the player. The last test uses no
 * files: OneMine() and Table() make a small valid set, each case breaks one thing in it, and the
 * ContentError that is thrown must name the place.
 */
#include "game/StringTableLoader.h"

#include <gtest/gtest.h>

#include <string>

#include "game/ContentError.h"
#include "game/ContentLoader.h"
#include "game/StringKeys.h"

namespace tycoon {
namespace {

// An absolute path from the build, so the tests do not depend on the folder they are run from.
const std::string ContentFolder = std::string(TYCOON_SOURCE_DIR) + "/content";

TEST(StringTableLoader, TheShippedTablesHoldEveryKeyInEveryLocale) {
  const GameContent content = ContentLoader::LoadFolder(ContentFolder);
  const std::vector<StringTable> all = StringTableLoader::LoadFolder(ContentFolder, content);
  for (std::string_view locale : StringTableLoader::Locales) {
    SCOPED_TRACE(locale);
    const std::vector<StringTable> tables = StringTableLoader::OfLocale(all, locale);
    ASSERT_EQ(tables.size(), 1u);
    // The required keys depend on the content as well as the code: a mine's name key is among
    // them, so a new mine needs its name in each locale.
    for (const std::string& key : StringTableLoader::RequiredKeys(content)) {
      const std::string* text = tables[0].Find(key);
      // Must stop the test on failure, because the next check reads through the pointer.
      ASSERT_NE(text, nullptr) << key;
      // A text that is its own key was never written.
      EXPECT_NE(*text, key);
    }
  }
  const StringTable english = StringTableLoader::OfLocale(all, "en").at(0);
  EXPECT_EQ(*english.Find(content.mines[0].data._mineAsset._mineNameKey), "Pebble Pit");
}

// Every locale names the two different presses on two different buttons, and the Russian table
// speaks to the player as «вы» throughout (never «ты», nor a «ты» imperative of the game's verbs).
TEST(StringTableLoader, TheShippedTablesTellOpenFromUnlockAndRussianSaysVy) {
  const GameContent content = ContentLoader::LoadFolder(ContentFolder);
  const std::vector<StringTable> all = StringTableLoader::LoadFolder(ContentFolder, content);
  for (std::string_view locale : StringTableLoader::Locales) {
    const StringTable table = StringTableLoader::OfLocale(all, locale).at(0);
    EXPECT_NE(*table.Find("page_open_key"), *table.Find("page_unlock_key")) << locale;
  }
  const StringTable russian = StringTableLoader::OfLocale(all, "ru").at(0);
  // Whole words in lower case. The polite form "откройте" is a different word from "открой" and
  // does not match.
  const std::vector<std::string> informal = {
      "ты", "тебя", "тебе", "тобой", "твой", "твоя", "твоё", "твои", "твоих", "твою", "твоего",
      "нажми", "потрать", "найми", "загляни", "привлеки", "открой", "купи", "смотри", "собери"};
  for (const auto& [key, text] : russian.Entries()) {
    // Words of letters only, lower-cased (Cyrillic capitals are two bytes: А-Я, Ё).
    std::string word;
    // Compares the word gathered so far and starts a new one. Between two separators the word is
    // empty and matches nothing.
    const auto check = [&] {
      for (const std::string& w : informal) EXPECT_NE(word, w) << key << ": " << text;
      word.clear();
    };
    for (std::size_t i = 0; i < text.size(); ++i) {
      const unsigned char c = static_cast<unsigned char>(text[i]);
      // In UTF-8 the Russian letters take two bytes, and the first of them is D0 or D1.
      if (c == 0xD0 || c == 0xD1) {
        std::string letter = text.substr(i, 2);
        const unsigned char d = static_cast<unsigned char>(text[i + 1]);
        // Lower-cases by hand. А to П stay under D0 and move up by 20 hex; Р to Я move to D1 and
        // down by 20, so Т (D0 A2) becomes т (D1 82). Ё has a place of its own.
        if (c == 0xD0 && d >= 0x90 && d <= 0x9F) letter = {'\xD0', static_cast<char>(d + 0x20)};
        else if (c == 0xD0 && d >= 0xA0 && d <= 0xAF) letter = {'\xD1', static_cast<char>(d - 0x20)};
        else if (c == 0xD0 && d == 0x81) letter = "\xD1\x91";
        word += letter;
        // Steps over the letter's second byte, which would otherwise be taken for a separator and
        // cut the word.
        ++i;
      } else {
        check();
      }
    }
    // A text may end in a letter, with no separator after it to trigger the check of its last
    // word.
    check();
  }
}

// A small content of one mine, "MineName_One", and tables written by hand.
GameContent OneMine() {
  GameContent content;
  content.mines.emplace_back();
  content.mines[0].data._mineAsset._mineNameKey = "MineName_One";
  return content;
}

// Writes a table with a text for each key the game asks for, less the one to skip. The extra
// entries must bring their own leading comma, as they follow the last entry directly.
std::string Table(const std::string& extra, const std::string& skip = "") {
  std::string entries;
  for (std::string_view key : GameStringKeys) {
    if (key == skip) continue;
    entries += "\"" + std::string(key) + "\": \"text\", ";
  }
  // The entries above end in a comma, so something must follow them. When the mine's name is
  // skipped, a filler entry keeps the JSON valid.
  if (skip != "MineName_One") entries += "\"MineName_One\": \"One\"";
  else entries += "\"unused_key\": \"x\"";
  return "{\"StringLocalizationTable\": {" + entries + extra + "}}";
}

TEST(StringTableLoader, AMissingOrBrokenEntryNamesTheLocaleAndTheKey) {
  struct Case {
    const char* what;
    std::string en, ru;
    std::string file, field, problem;
  };
  // A key found in one locale alone is blamed on the locale that lacks it: extra_key stands in the
  // English table, and the error names ru.json. For broken JSON the empty problem means that its
  // wording is not compared.
  const Case cases[] = {
      {"a key the code asks for", Table(""), Table("", "click_key"), "strings/ru.json",
       "StringLocalizationTable.click_key", "the key is missing"},
      {"a mine's name", Table("", "MineName_One"), Table(""), "strings/en.json",
       "StringLocalizationTable.MineName_One", "the key is missing"},
      {"a key only the other locale has", Table(", \"extra_key\": \"x\""), Table(""),
       "strings/ru.json", "StringLocalizationTable.extra_key", "the key is missing"},
      {"an empty text", Table(""), Table(", \"extra_key\": \"\""), "strings/ru.json",
       "StringLocalizationTable.extra_key", "must be a text that is not empty"},
      {"a number for a text", Table(", \"extra_key\": 3"), Table(""), "strings/en.json",
       "StringLocalizationTable.extra_key", "must be a text that is not empty"},
      {"no table of that name", "{\"Other\": {}}", Table(""), "strings/en.json",
       "StringLocalizationTable", "the table is missing"},
      {"not JSON", Table(""), "{", "strings/ru.json", "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    try {
      StringTableLoader::Load({{"strings/en.json", "en", c.en}, {"strings/ru.json", "ru", c.ru}},
                              OneMine());
      // Reached when the load raised no error, which would otherwise let the case pass unnoticed.
      ADD_FAILURE() << "loaded";
    } catch (const ContentError& error) {
      EXPECT_EQ(error.File(), c.file);
      EXPECT_EQ(error.Item(), c.file == "strings/en.json" ? "locale en" : "locale ru");
      EXPECT_EQ(error.Field(), c.field);
      if (!c.problem.empty()) {
        EXPECT_EQ(error.Problem(), c.problem);
      }
    }
  }
}

}  // namespace
}  // namespace tycoon
