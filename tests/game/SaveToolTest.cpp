#include "SaveTool.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "game/SaveTransfer.h"
#include "savefile/SaveText.h"
#include "platform/native/SqliteKeyValueStore.h"
#include "support/TempFolder.h"

namespace tycoon {
namespace {

namespace fs = std::filesystem;

struct Outcome {
  int code = -1;
  std::string out;
  std::string err;
};

Outcome RunTool(const std::vector<std::string>& args, const std::string& input = "") {
  std::istringstream in(input);
  std::ostringstream out;
  std::ostringstream err;
  Outcome outcome;
  outcome.code = SaveTool::Run(args, in, out, err);
  outcome.out = out.str();
  outcome.err = err.str();
  return outcome;
}

// Every file of the folder with its bytes: what "changes no file" compares.
std::map<std::string, std::string> FilesOf(const fs::path& folder) {
  std::map<std::string, std::string> files;
  for (const auto& entry : fs::directory_iterator(folder)) {
    files[entry.path().filename().string()] = TempFolder::ReadFile(entry.path());
  }
  return files;
}

std::string SaveTextOf(std::int32_t level) {
  return std::get<std::string>(
      SaveTransfer::Export({{"LevelKey1", level}, {"MoneyKey", std::string("123")}}, UtcTime{}));
}

void WriteFile(const fs::path& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
}

// The game that had the save open has closed: its lock went with it.
TEST(SaveToolTest, AnImportReplacesAClosedSave) {
  TempFolder folder;
  const fs::path save = folder / "game.db";
  { SqliteKeyValueStore store(save); store.SetInt("LevelKey1", 3); }
  WriteFile(folder / "in.txt", SaveTextOf(9));
  const Outcome outcome = RunTool({"import", save.string(), (folder / "in.txt").string()});
  ASSERT_EQ(outcome.code, 0) << outcome.err;
  EXPECT_NE(outcome.out.find("imported 2 saved values"), std::string::npos) << outcome.out;
  SqliteKeyValueStore store(save);
  EXPECT_EQ(store.GetInt("LevelKey1", 0), 9);
}

// Each refusal says why and leaves every file of the folder as it was.
TEST(SaveToolTest, ARefusedCommandChangesNoFile) {
  struct Case {
    const char* what;
    std::string saveBytes;  // empty: a real save with LevelKey1 3, held open by a game
    std::vector<std::string> command;  // SAVE and TEXT stand for the paths
    const char* says;
  };
  const std::vector<Case> cases = {
      {"import into a save a running game has open", "", {"import", "SAVE", "TEXT"},
       "open in a running game"},
      {"import into a file that is not a database", "these are not the bytes of a database",
       {"import", "SAVE", "TEXT"}, "cannot be read"},
      {"export of a file that is not a database", "these are not the bytes of a database",
       {"export", "SAVE", "-"}, "cannot be read"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TempFolder folder;
    const fs::path save = folder / "game.db";
    WriteFile(folder / "in.txt", SaveTextOf(9));
    std::optional<SqliteKeyValueStore> game;
    if (c.saveBytes.empty()) {
      game.emplace(save);
      game->SetInt("LevelKey1", 3);
      game->Commit();
    } else {
      WriteFile(save, c.saveBytes);
    }
    const auto before = FilesOf(folder.Path());
    std::vector<std::string> args;
    for (const std::string& arg : c.command) {
      args.push_back(arg == "SAVE" ? save.string() : arg == "TEXT" ? (folder / "in.txt").string() : arg);
    }
    const Outcome outcome = RunTool(args);
    EXPECT_EQ(outcome.code, 1);
    EXPECT_NE(outcome.err.find(c.says), std::string::npos) << outcome.err;
    EXPECT_EQ(outcome.out.find("imported"), std::string::npos) << outcome.out;
    EXPECT_EQ(FilesOf(folder.Path()), before);
    if (game) {
      EXPECT_EQ(game->GetInt("LevelKey1", 0), 3);
    }
  }
}

// A save that holds more than a save text may (the simulator's bookkeeping after a long run)
// is not exported into a text that check and import would refuse.
TEST(SaveToolTest, AnExportThatCheckWouldRefuseFailsWithAMessage) {
  TempFolder folder;
  const fs::path save = folder / "game.db";
  {
    SqliteKeyValueStore store(save);
    for (std::size_t i = 0; i <= SaveText::MaxEntries; ++i) store.SetInt("K" + std::to_string(i), 1);
  }
  const Outcome outcome = RunTool({"export", save.string(), (folder / "out.txt").string()});
  EXPECT_EQ(outcome.code, 1);
  EXPECT_NE(outcome.err.find("cannot be exported"), std::string::npos) << outcome.err;
  EXPECT_FALSE(fs::exists(folder / "out.txt"));
}

}  // namespace
}  // namespace tycoon
