#include "economy/SaveKeys.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace tycoon {
namespace {

namespace fs = std::filesystem;

const fs::path Src = fs::path(TYCOON_SOURCE_DIR) / "src";

std::string Read(const fs::path& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Every key SaveKeys declares, name -> text, read from the header itself, so that a key added
// later is guarded too.
std::map<std::string, std::string> DeclaredKeys() {
  const std::string header = Read(Src / "economy" / "SaveKeys.h");
  const std::regex declaration(R"re(static constexpr std::string_view (\w+) = "([^"]*)";)re");
  std::map<std::string, std::string> keys;
  for (auto it = std::sregex_iterator(header.begin(), header.end(), declaration);
       it != std::sregex_iterator(); ++it) {
    keys[(*it)[1].str()] = (*it)[2].str();
  }
  return keys;
}

// Saves depend on the texts: each key holds exactly its own name.
TEST(SaveKeys, EachKeyHoldsItsOwnName) {
  const auto keys = DeclaredKeys();
  EXPECT_GE(keys.size(), 22u) << "the declarations of SaveKeys.h were not found";
  for (const auto& [name, text] : keys) EXPECT_EQ(text, name);
  EXPECT_EQ(keys.count("MoneyKey"), 1u);
  EXPECT_EQ(keys.count("AcceleratorCounterDateKey"), 1u);
}

// A saved key spelled a second time can drift from the first; every other file takes it from
// SaveKeys.
TEST(SaveKeys, NoOtherFileUnderSrcSpellsASavedKey) {
  const auto keys = DeclaredKeys();
  std::vector<std::string> faults;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(Src)) {
    const fs::path& path = entry.path();
    if (!entry.is_regular_file() || path.filename() == "SaveKeys.h" ||
        (path.extension() != ".h" && path.extension() != ".cpp")) {
      continue;
    }
    std::ifstream in(path);
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
      const std::string code = line.substr(0, line.find("//"));
      for (const auto& [name, text] : keys) {
        if (code.find('"' + text + '"') != std::string::npos) {
          faults.push_back(fs::relative(path, Src).generic_string() + ":" +
                           std::to_string(number) + ": \"" + text + "\"");
        }
      }
    }
  }
  std::string report;
  for (const std::string& fault : faults) report += "\n  src/" + fault;
  EXPECT_TRUE(faults.empty()) << "saved keys spelled outside SaveKeys.h:" << report;
}

TEST(SaveKeys, AnObjectKeyIsTheNameFollowedByTheSaveIdInDecimal) {
  EXPECT_EQ(SaveKeys::ForObject(SaveKeys::LevelKey, 2), "LevelKey2");
  EXPECT_EQ(SaveKeys::ForObject(SaveKeys::LockLevelStatusKey, 0), "LockLevelStatusKey0");
  EXPECT_EQ(SaveKeys::ForObject(SaveKeys::IsUpgraded1Key, 12), "IsUpgraded1Key12");
  EXPECT_EQ(SaveKeys::ForObject(SaveKeys::IncomeKey, -3), "IncomeKey-3");
}

}  // namespace
}  // namespace tycoon
