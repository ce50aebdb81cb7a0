#include "VirtualAdSdk.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/testing/ManualClock.h"

namespace tycoon {
namespace {

using std::chrono::seconds;

struct Calls final : RewardedVideoListener {
  std::vector<std::string> log;
  void onRewardedVideoLoaded(bool) override { log.push_back("loaded"); }
  void onRewardedVideoFailedToLoad() override { log.push_back("failed to load"); }
  void onRewardedVideoShowFailed() override { log.push_back("show failed"); }
  void onRewardedVideoShown() override { log.push_back("shown"); }
  void onRewardedVideoFinished(double, const std::string&) override { log.push_back("finished"); }
  void onRewardedVideoClosed(bool) override { log.push_back("closed"); }
  void onRewardedVideoExpired() override { log.push_back("expired"); }
  void onRewardedVideoClicked() override { log.push_back("clicked"); }
};

// A video is there 30 s after start and again 30 s after the 30 s video has ended, on the clock
// the game runs on; asking in between shows nothing, so a bot can never watch faster.
TEST(VirtualAdSdk, AVideoLoadsOnTheGameClockAndNotBeforeTheLastOneHasEndedAndReloaded) {
  ManualClock clock;
  Calls calls;
  VirtualAdSdk sdk(VirtualAdSdk::Timing{30.0, 30.0});
  sdk.Follow(clock);
  EXPECT_FALSE(sdk.IsLoaded(RewardedVideoSdk::RewardedVideo));  // not started
  sdk.Initialize("key", RewardedVideoSdk::RewardedVideo, nullptr);
  sdk.SetRewardedVideoListener(&calls);
  clock.Advance(seconds(29));
  EXPECT_FALSE(sdk.IsLoaded(RewardedVideoSdk::RewardedVideo));
  EXPECT_FALSE(sdk.Show(RewardedVideoSdk::RewardedVideo));
  clock.Advance(seconds(1));
  EXPECT_TRUE(sdk.IsLoaded(RewardedVideoSdk::RewardedVideo));
  EXPECT_FALSE(sdk.IsLoaded(RewardedVideoSdk::Interstitial));
  EXPECT_TRUE(sdk.Show(RewardedVideoSdk::RewardedVideo));
  EXPECT_FALSE(sdk.IsLoaded(RewardedVideoSdk::RewardedVideo));
  clock.Advance(seconds(59));
  EXPECT_FALSE(sdk.IsLoaded(RewardedVideoSdk::RewardedVideo));
  clock.Advance(seconds(1));
  EXPECT_TRUE(sdk.IsLoaded(RewardedVideoSdk::RewardedVideo));
  EXPECT_EQ(sdk.RewardedShowCount(), 1);
  EXPECT_EQ(calls.log,
            (std::vector<std::string>{"show failed", "shown", "finished", "closed"}));
}

}  // namespace
}  // namespace tycoon
