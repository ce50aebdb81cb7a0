// The simulator as a program: what it does with a damaged save, absurd amounts and times, a kill
// and a save it cannot write. Each case runs tycoon-sim itself.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "support/TempFolder.h"
#include "economy/DateUtils.h"
#include "platform/native/SqliteKeyValueStore.h"

namespace tycoon {
namespace {

namespace fs = std::filesystem;

struct Outcome {
  int exitCode = -1;
  std::string output;  // standard output and error together
};

pid_t Spawn(const std::vector<std::string>& args, int& output) {
  std::vector<std::string> argv = {TYCOON_SIM_BINARY};
  argv.insert(argv.end(), args.begin(), args.end());
  std::vector<char*> pointers;
  for (auto& a : argv) pointers.push_back(a.data());
  pointers.push_back(nullptr);
  int fds[2];
  if (pipe(fds) != 0) return -1;
  const pid_t pid = fork();
  if (pid == 0) {
    dup2(fds[1], STDOUT_FILENO);
    dup2(fds[1], STDERR_FILENO);
    close(fds[0]);
    close(fds[1]);
    execv(pointers[0], pointers.data());
    _exit(127);
  }
  close(fds[1]);
  output = fds[0];
  return pid;
}

Outcome RunSimulator(const std::vector<std::string>& args) {
  int pipe = -1;
  const pid_t pid = Spawn(args, pipe);
  Outcome outcome;
  char buffer[4096];
  for (ssize_t n; (n = read(pipe, buffer, sizeof buffer)) > 0;) {
    outcome.output.append(buffer, static_cast<std::size_t>(n));
  }
  close(pipe);
  int status = 0;
  waitpid(pid, &status, 0);
  outcome.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  return outcome;
}

class SimulatorProgramTest : public ::testing::Test {
 protected:
  // A save with a few minutes of play in it.
  void MakeSave() {
    const Outcome made = RunSimulator({"--save", save.string(), "--duration", "10m", "--quiet", "--out",
                              out.string()});
    ASSERT_EQ(made.exitCode, 0) << made.output;
  }
  std::string Saved(const std::string& key) {
    SqliteKeyValueStore store(save);
    return store.GetString(key, "");
  }
  void SaveText(const std::string& key, const std::string& value) {
    SqliteKeyValueStore store(save);
    store.SetString(key, value);
  }

  TempFolder folder;
  fs::path save = folder / "game.db";
  fs::path out = folder / "out";
};

// Amounts beyond the double range once made the chart's scale infinite and its grid endless.
TEST_F(SimulatorProgramTest, AnAmountBeyondTheDoubleRangeStillPlaysAndDrawsItsChart) {
  MakeSave();
  SaveText("MoneyKey", "1" + std::string(310, '0'));
  const Outcome run = RunSimulator({"--save", save.string(), "--duration", "20m", "--out", out.string()});
  ASSERT_EQ(run.exitCode, 0) << run.output;
  const std::string svg = TempFolder::ReadFile(out / "sim-greedy.svg");
  std::size_t lines = 0;
  for (auto at = svg.find("<line"); at != std::string::npos; at = svg.find("<line", at + 1)) {
    ++lines;
  }
  EXPECT_LT(lines, 60u);
  EXPECT_NE(svg.find("1e"), std::string::npos);
}

TEST_F(SimulatorProgramTest, DamagedBookkeepingStartsAfreshAndKeepsTheGame) {
  struct Case {
    const char* name;
    const char* state;
  };
  const Case cases[] = {
      {"a field of the wrong type", R"({"playSeconds":"long","utcMs":1,"runs":1,"investorPurchases":0})"},
      {"a short sample (an older save)",
       R"({"playSeconds":60,"utcMs":1767225660000,"runs":1,"investorPurchases":0,"samples":[[1,2]]})"},
      {"a chunk that is missing",
       R"({"version":2,"playSeconds":60,"utcMs":1767225660000,"runs":1,"investorPurchases":0,"milestones":0,"samples":999,"resets":0})"},
      {"not JSON", "{{{"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove(save);
    MakeSave();
    const std::string money = Saved("MoneyKey");
    const std::string time = Saved("TimeKey");
    SaveText("SimStateKey", c.state);
    const Outcome run = RunSimulator({"--save", save.string(), "--duration", "1m", "--out", out.string()});
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("bookkeeping under SimStateKey is damaged"), std::string::npos)
        << run.output;
    EXPECT_NE(run.output.find("money"), std::string::npos);
    // The game went on from where it was, and its clock did not go back.
    EXPECT_FALSE(Saved("MoneyKey").empty());
    EXPECT_GE(Saved("TimeKey"), time);
    EXPECT_NE(money, "");
  }
}

TEST_F(SimulatorProgramTest, TimesThatWouldOverflowAreRefused) {
  MakeSave();
  const Outcome away = RunSimulator({"--save", save.string(), "--offline", "1e300"});
  EXPECT_EQ(away.exitCode, 2);
  EXPECT_NE(away.output.find("bad value for --offline: 1e300"), std::string::npos) << away.output;

  SaveText("SimStateKey",
           R"({"version":2,"playSeconds":60,"utcMs":9223372036854775000,"runs":1,)"
           R"("investorPurchases":0,"milestones":0,"samples":0,"resets":0})");
  const Outcome late = RunSimulator({"--save", save.string(), "--duration", "1m"});
  EXPECT_EQ(late.exitCode, 2);
  EXPECT_NE(late.output.find("outside the years 1970 to 9999"), std::string::npos) << late.output;
}

// The bookkeeping is committed with the game's own state, so after a kill the virtual clock
// goes on from the game's last commit instead of going back to the run's start.
TEST_F(SimulatorProgramTest, AKilledRunLosesNoMoreBookkeepingThanGame) {
  MakeSave();
  int pipe = -1;
  const pid_t pid = Spawn({"--save", save.string(), "--duration", "30d", "--quiet", "--out",
                           out.string()},
                          pipe);
  ASSERT_GT(pid, 0);
  // Until the run has committed a few hours of play, however long a loaded machine (or a
  // sanitizer build) takes to get there; the bound only ends a run that never does.
  double played = 0;
  bool ended = false;
  const auto giveUp = std::chrono::steady_clock::now() + std::chrono::minutes(3);
  while (played < 3 * 3600 && !ended && std::chrono::steady_clock::now() < giveUp) {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    const auto state = nlohmann::json::parse(Saved("SimStateKey"), nullptr, false);
    if (state.is_object()) played = state.value("playSeconds", 0.0);
    ended = waitpid(pid, nullptr, WNOHANG) == pid;
  }
  if (!ended) {
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
  }
  close(pipe);
  ASSERT_FALSE(ended) << "the run ended before it was killed";
  ASSERT_GE(played, 3 * 3600.0) << "the run did not get going";

  const auto state = nlohmann::json::parse(Saved("SimStateKey"));
  const auto bookkept = UtcTime{std::chrono::milliseconds{state.at("utcMs").get<long long>()}};
  const auto gameTime = DateUtils::ParseDateTime(Saved("TimeKey"));
  ASSERT_TRUE(gameTime.has_value());
  EXPECT_GE(bookkept, *gameTime) << "the game's clock would go back on resuming";
  EXPECT_LT(bookkept - *gameTime, std::chrono::minutes(2));

  const Outcome resumed = RunSimulator({"--save", save.string(), "--duration", "1m", "--out", out.string()});
  ASSERT_EQ(resumed.exitCode, 0) << resumed.output;
  EXPECT_EQ(resumed.output.find("damaged"), std::string::npos) << resumed.output;
  EXPECT_EQ(resumed.output.find("0d 00:10:00 of play"), std::string::npos)
      << "the play time of the killed run was lost";
}

TEST_F(SimulatorProgramTest, ASaveThatCannotBeWrittenEndsWithAFailure) {
  fs::create_directories(folder / "a-folder");
  const fs::path places[] = {folder / "a-folder", folder / "missing" / "game.db"};
  for (const fs::path& place : places) {
    SCOPED_TRACE(place.string());
    const Outcome run = RunSimulator({"--save", place.string(), "--duration", "2m", "--quiet", "--out",
                             out.string()});
    EXPECT_EQ(run.exitCode, 1) << run.output;
    EXPECT_NE(run.output.find("could not be saved"), std::string::npos) << run.output;
  }
}

}  // namespace
}  // namespace tycoon
