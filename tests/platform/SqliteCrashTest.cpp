#include <gtest/gtest.h>
#include <unistd.h>

#include <iostream>
#include <random>
#include <string>

#include "platform/ChildProcess.h"
#include "platform/RawDatabase.h"
#include "platform/StoreChild.h"
#include "support/TempFolder.h"
#include "platform/native/SqliteKeyValueStore.h"
#include "platform/testing/CapturingLog.h"

namespace tycoon {
namespace {

// A game killed at any moment (SIGKILL: no clean-up of any kind) leaves a save that opens,
// is whole, and holds every frame it committed, each frame whole or not at all.
TEST(SqliteCrash, AKilledWriterLosesNothingItCommitted) {
  TempFolder folder;
  const auto path = folder / "save.db";
  std::mt19937 generator(20240305);
  // How many committed frames to wait for before the kill; 0 kills it while it opens the file.
  const int killAfter[] = {0, 1, 2, 3, 5, 8, 13, 21, 40, 60, 100, 150, 250, 400, 0, 1, 30, 7};
  std::int32_t durable = 0;  // the highest frame known to be committed
  int kills = 0;
  std::int32_t frames = 0;

  for (int round = 0; round < static_cast<int>(std::size(killAfter)); ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    // Half the rounds checkpoint after every commit, so that kills land in checkpoints too.
    ChildProcess writer({{"TYCOON_STORE_CHILD", "write"},
                         {"TYCOON_STORE_PATH", path.string()},
                         {"TYCOON_STORE_CHECKPOINT_MS", round % 2 == 0 ? "0" : "5000"}});
    std::int32_t reported = durable;
    int seen = 0;
    std::string pending;
    auto take = [&](const std::string& chunk) {
      pending += chunk;
      for (auto end = pending.find('\n'); end != std::string::npos; end = pending.find('\n')) {
        const std::int32_t frame = std::stoi(pending.substr(0, end));
        EXPECT_EQ(frame, reported + 1) << "frames follow on from the save";
        reported = frame;
        ++seen;
        pending.erase(0, end + 1);
      }
    };
    while (seen < killAfter[round]) {
      const std::string chunk = writer.ReadSome();
      ASSERT_FALSE(chunk.empty()) << "the writer stopped";
      take(chunk);
    }
    // Then a little more, so that the kill lands anywhere in a frame.
    usleep(std::uniform_int_distribution<useconds_t>(0, 3000)(generator));
    writer.Kill();
    ++kills;
    take(writer.ReadAll());  // lines written before the kill were committed before it

    CapturingLog log;
    SqliteKeyValueStore store(path);
    EXPECT_FALSE(store.DamagedFileKeptAs().has_value());
    const std::int32_t frame = store.GetInt(StoreChild::FrameKey, 0);
    EXPECT_GE(frame, reported) << "a committed frame was lost";
    EXPECT_LE(frame, reported + 1) << "only the frame in progress may be missing from the report";
    if (frame > 0) {
      for (int i = 0; i < StoreChild::KeysPerFrame; ++i) {
        ASSERT_EQ(store.GetInt(StoreChild::IntKey(i), 0), StoreChild::IntFor(frame, i)) << i;
        ASSERT_EQ(store.GetString(StoreChild::TextKey(i), ""), StoreChild::TextFor(frame, i)) << i;
      }
    }
    EXPECT_EQ(RawDatabase(path).Query("PRAGMA integrity_check"), "ok");
    // A kill while the very first open creates the file leaves it empty, and the next start
    // says that it found no saved game there; nothing else may be logged.
    const bool neverCommitted = durable == 0 && frame == 0;
    EXPECT_EQ(log.Lines().size(), neverCommitted ? log.Count("no saved game was found") : 0u);
    frames += frame - durable;
    durable = frame;
  }
  std::cout << "killed the writer " << kills << " times; " << frames
            << " frames committed, none lost\n";
}

}  // namespace
}  // namespace tycoon
