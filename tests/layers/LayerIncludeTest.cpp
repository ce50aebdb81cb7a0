/*
 * Guards the order of the source folders in two ways. The first test feeds hand-written pairs to
 * LayerRules::Refusal and so pins the rules themselves. The second walks the real tree under src/,
 * takes the quoted includes out of each header and source file, and puts them to the same
 * function, gathering the refusals into one report.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

#include "LayerRules.h"

namespace tycoon::testing {
namespace {

namespace fs = std::filesystem;

// A change to the layer table may need a change here. The cases cover a file's own folder, lower
// rows, siblings, higher rows, back ends and paths that no table folder holds.
TEST(LayerRules, AllowOnlyIncludesOfTheOwnFolderAndOfLowerRows) {
  struct Case {
    const char* from;
    const char* included;
    bool allowed;
  };
  const Case cases[] = {
      {"economy", "economy/Deposit.h", true},
      {"economy", "platform/KeyValueStore.h", true},
      {"economy", "numerics/BigRational.h", true},
      {"game", "ui/MineUi.h", true},
      {"ui", "analytics/GameAnalytics.h", true},
      {"platform/native", "platform/KeyValueStore.h", true},
      {"platform/native", "engine/Log.h", true},
      {"platform/native", "platform/native/SqliteStorageBackend.h", true},
      {"platform/web", "toolkit/WidgetTree.h", true},
      {"ui", "ui/model/DialogController.h", true},
      {"engine", "numerics/BigRational.h", false},         // a sibling of its row
      {"rewards", "analytics/GameAnalytics.h", false},     // a sibling of its row
      {"rewards", "services/MainThreadDispatcher.h", false},
      {"economy", "rewards/Appoint.h", false},             // upwards
      {"platform", "economy/Deposit.h", false},
      {"platform", "toolkit/Widget.h", false},
      {"toolkit", "savefile/SaveText.h", false},         // a sibling of its row
      {"ui/model", "ui/MineUi.h", false},                 // the views sit above their models
      {"numerics", "engine/Log.h", false},
      {"game", "platform/native/SqliteKeyValueStore.h", false},  // back ends are not included
      {"platform", "platform/testing/ManualClock.h", false},
      {"platform/native", "platform/testing/ManualClock.h", false},
      {"economy", "support/TempFolder.h", false},          // tests are not a layer
      {"economy", "Deposit.h", false},                     // no folder: not a path under src/
      {"tools", "engine/Log.h", false},                    // a folder missing from the table
  };
  for (const Case& c : cases) {
    // Refusal returns a reason or nothing, so an empty result means allowed; hence the negation.
    EXPECT_EQ(!LayerRules::Refusal(c.from, c.included).has_value(), c.allowed)
        << c.from << " including " << c.included;
  }
}

// Every quoted include of every file under src/, against the order of layers.
TEST(LayerIncludes, EveryIncludeUnderSrcFollowsTheLayerOrder) {
  const fs::path src = fs::path(TYCOON_SOURCE_DIR) / "src";
  // Captures the path between the quotes. Includes in angle brackets do not match, nor does a line
  // that starts with a comment sign, since only blanks may stand before the hash.
  const std::regex include(R"(^\s*#\s*include\s*"([^"]+)\")");
  std::vector<std::string> faults;
  std::size_t files = 0;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(src)) {
    const fs::path& path = entry.path();
    if (!entry.is_regular_file() || (path.extension() != ".h" && path.extension() != ".cpp")) {
      continue;
    }
    ++files;
    const std::string relative = fs::relative(path, src).generic_string();
    // For src/platform/native/A.h this gives "platform/native", with forward slashes as in the
    // table. A folder the table lacks has its quoted includes refused, so a new folder needs a
    // table entry.
    const std::string folder = fs::path(relative).parent_path().generic_string();
    std::ifstream in(path);
    std::string line;
    // The count goes up in the loop header, so lines skipped by continue still count and the
    // reported number is the true one.
    for (int number = 1; std::getline(in, line); ++number) {
      std::smatch match;
      if (!std::regex_search(line, match, include)) continue;
      if (auto refusal = LayerRules::Refusal(folder, match[1].str())) {
        faults.push_back("src/" + relative + ":" + std::to_string(number) + ": includes " +
                         match[1].str() + ": " + *refusal);
      }
    }
  }
  // A scan that met hardly any files would find no faults and pass, so at least 101 files are
  // required.
  EXPECT_GT(files, 100u) << "src/ not found under " << src;
  std::string report;
  for (const std::string& fault : faults) report += "\n  " + fault;
  EXPECT_TRUE(faults.empty()) << "includes against the order of layers:" << report;
}

}  // namespace
}  // namespace tycoon::testing
