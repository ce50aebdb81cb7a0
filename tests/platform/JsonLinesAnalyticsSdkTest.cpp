/*
 * Exercises an analytics SDK that appends events to a text file, one JSON object per line. Each
 * test gets a file path of its own from the fixture, writes through an SDK object and reads the
 * lines back once that object is gone. The dependency check and a path that cannot be written are
 * tested through the callback and the captured log instead.
 */
#include "platform/native/JsonLinesAnalyticsSdk.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

#include "platform/testing/CapturingLog.h"
#include "support/WaitFor.h"

namespace tycoon {
namespace {

class JsonLinesAnalyticsSdkTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    // The test name and the process id keep tests and parallel runs out of each other's files.
    // Process ids come round again, so a file left under the same name is removed before the test
    // starts.
    path = std::filesystem::temp_directory_path() /
           ("tycoon-analytics-" + std::string(info->name()) + "-" +
            std::to_string(::getpid()) + ".jsonl");
    std::filesystem::remove(path);
  }
  void TearDown() override { std::filesystem::remove(path); }

  std::vector<std::string> Lines() const {
    std::ifstream in(path);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
  }

  std::filesystem::path path;
};

TEST_F(JsonLinesAnalyticsSdkTest, AppendsOneJsonLinePerEventKeepingTextsAndIntegers) {
  {
    JsonLinesAnalyticsSdk sdk(path.string());
    sdk.LogEvent("select_promotion", {{"promotion_id", std::string("manager_3")}});
    sdk.LogEvent("level_up", {{"level_name", std::int64_t{2147483647}}});
  }
  {
    JsonLinesAnalyticsSdk sdk(path.string());  // a later run appends
    sdk.LogEvent("screen_view", {{"screen_name", std::string("Quote \" and \n newline")}});
  }
  // Three events give three lines although the last text holds a newline. It has to be escaped in
  // the file: a raw one would make getline split that event and the count would be 4.
  const auto lines = Lines();
  ASSERT_EQ(lines.size(), 3u);
  const auto first = nlohmann::json::parse(lines[0]);
  EXPECT_EQ(first["event"], "select_promotion");
  EXPECT_EQ(first["parameters"]["promotion_id"], "manager_3");
  const auto second = nlohmann::json::parse(lines[1]);
  EXPECT_EQ(second["parameters"]["level_name"].get<std::int64_t>(), 2147483647);
  EXPECT_EQ(nlohmann::json::parse(lines[2])["parameters"]["screen_name"], "Quote \" and \n newline");
}

TEST_F(JsonLinesAnalyticsSdkTest, TheDependencyCheckCompletesOnAWorkerThreadWithItsStatus) {
  JsonLinesAnalyticsSdk sdk(path.string(), {std::chrono::milliseconds(5),
                                            AnalyticsDependencyStatus::UnavailableMissing});
  // The callback sets this after the two plain variables and the test reads it before them, so
  // their values are visible to the test thread without a lock.
  std::atomic<bool> done{false};
  std::thread::id worker;
  AnalyticsDependencyStatus status = AnalyticsDependencyStatus::Available;
  sdk.CheckAndFixDependenciesAsync([&](AnalyticsDependencyStatus s) {
    worker = std::this_thread::get_id();
    status = s;
    done = true;
  });
  ASSERT_TRUE(testing::WaitFor([&] { return done.load(); }));
  EXPECT_NE(worker, std::this_thread::get_id());
  EXPECT_EQ(status, AnalyticsDependencyStatus::UnavailableMissing);
}

TEST_F(JsonLinesAnalyticsSdkTest, AFileThatCannotBeWrittenWarnsOnceAndDropsEvents) {
  CapturingLog log;
  // SetUp removed the file at this path, so neither it nor the folder below it exists and opening
  // the file fails.
  JsonLinesAnalyticsSdk sdk((path / "no-such-folder" / "events.jsonl").string());
  sdk.LogEvent("level_up", {{"level_name", std::int64_t{1}}});
  sdk.LogEvent("level_up", {{"level_name", std::int64_t{2}}});
  EXPECT_EQ(log.Count("cannot write events"), 1u);
}

}  // namespace
}  // namespace tycoon
