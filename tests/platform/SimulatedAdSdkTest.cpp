/*
 * Drives a simulated rewarded-video SDK through loading, showing, failing and shutting down, with
 * delays of milliseconds in place of real ads. The SDK reports from a thread of its own to a
 * listener that records each call as a short text under a lock. The tests set an outcome, ask for
 * a video and wait until the expected report has arrived before they compare the whole sequence.
 * The listener has to outlive the SDK, since reports can come until the SDK is destroyed.
 */
#include "platform/native/SimulatedAdSdk.h"

#include <gtest/gtest.h>

#include <chrono>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "support/WaitFor.h"

namespace tycoon {
namespace {

using namespace std::chrono_literals;
using Calls = std::vector<std::string>;

// Keeps what the SDK reports and on which thread.
class RecordingListener final : public RewardedVideoListener, public AdInitializationListener {
 public:
  void onInitializationFinished(const std::vector<std::string>& errors) override {
    Add("initialized " + std::to_string(errors.size()));
  }
  void onRewardedVideoLoaded(bool) override { Add("loaded"); }
  void onRewardedVideoFailedToLoad() override { Add("failed to load"); }
  void onRewardedVideoShowFailed() override { Add("show failed"); }
  void onRewardedVideoShown() override { Add("shown"); }
  void onRewardedVideoFinished(double, const std::string&) override { Add("finished"); }
  void onRewardedVideoClosed(bool finished) override {
    Add(finished ? "closed finished" : "closed early");
  }
  void onRewardedVideoExpired() override { Add("expired"); }
  void onRewardedVideoClicked() override { Add("clicked"); }

  // Returns a copy taken under the lock, so a test can compare it while the SDK thread goes on
  // adding calls.
  Calls Received() const {
    std::lock_guard lock(_lock);
    return _calls;
  }
  std::size_t Count(const std::string& call) const {
    std::lock_guard lock(_lock);
    return static_cast<std::size_t>(std::count(_calls.begin(), _calls.end(), call));
  }
  void Clear() {
    std::lock_guard lock(_lock);
    _calls.clear();
  }
  // True once any call has arrived on the thread that built the listener. Clear leaves it alone,
  // so one check at the end of a test covers the calls of all its rounds.
  bool CalledOnMainThread() const {
    std::lock_guard lock(_lock);
    return _onMainThread;
  }

 private:
  void Add(std::string call) {
    std::lock_guard lock(_lock);
    _calls.push_back(std::move(call));
    _onMainThread = _onMainThread || std::this_thread::get_id() == _main;
  }

  mutable std::mutex _lock;
  Calls _calls;
  // Taken when the listener is constructed, which the fixture does on the thread that runs the
  // test.
  std::thread::id _main = std::this_thread::get_id();
  bool _onMainThread = false;
};

constexpr char Key[] = "0123456789abcdef0123456789abcdef0123456789abcdef";

class SimulatedAdSdkTest : public ::testing::Test {
 protected:
  void Start(SimulatedAdSdk::Options options) {
    sdk = std::make_unique<SimulatedAdSdk>(options);
    // The listener is set before Initialize because that call starts the loading, whose first
    // report would otherwise have nobody to go to.
    sdk->SetRewardedVideoListener(&listener);
    sdk->Initialize(Key, 647, &listener);
  }
  // Until the listener has heard of the n-th load. The SDK marks the video loaded before it
  // tells the listener, so waiting for IsLoaded alone races the SDK thread's report.
  bool WaitLoads(std::size_t n) {
    // The count is of reports since the last Clear, so after clearing, WaitLoads(1) waits for the
    // next video and not for one reported earlier.
    return testing::WaitFor([&] {
      return listener.Count("loaded") >= n && sdk->IsLoaded(RewardedVideoSdk::RewardedVideo);
    });
  }

  RecordingListener listener;  // outlives the SDK
  // Members are destroyed in reverse order, so the SDK and its thread end before the listener
  // goes.
  std::unique_ptr<SimulatedAdSdk> sdk;
};

TEST_F(SimulatedAdSdkTest, InitialisesAndLoadsAVideoAfterTheDelayReportingOnItsOwnThread) {
  // Taken before Start, so the measured time includes the whole load delay.
  const auto started = std::chrono::steady_clock::now();
  Start({.loadDelay = 30ms});
  ASSERT_TRUE(WaitLoads(1));
  // However the threads were scheduled, the video cannot be there before its delay.
  EXPECT_GE(std::chrono::steady_clock::now() - started, 30ms);
  EXPECT_FALSE(sdk->IsLoaded(RewardedVideoSdk::Banner));
  EXPECT_EQ(listener.Received(), (Calls{"initialized 0", "loaded"}));
  EXPECT_FALSE(listener.CalledOnMainThread());
  EXPECT_EQ(sdk->AppKey(), Key);
  EXPECT_EQ(sdk->AdTypes(), 647);
  EXPECT_TRUE(sdk->Show(RewardedVideoSdk::BannerTop));
  EXPECT_TRUE(sdk->IsBannerShown());
}

TEST_F(SimulatedAdSdkTest, EachOutcomeReportsItsCallsAndTheNextVideoHasToLoadAgain) {
  struct Case {
    SimulatedAdSdk::Outcome outcome;
    bool accepted;
    Calls calls;
  };
  const Case cases[] = {
      {SimulatedAdSdk::Outcome::Finish, true, {"shown", "finished", "closed finished", "loaded"}},
      {SimulatedAdSdk::Outcome::CloseEarly, true, {"shown", "closed early", "loaded"}},
      {SimulatedAdSdk::Outcome::FailToShow, false, {"show failed", "loaded"}},
  };
  // With the next load 20 ms away, the check right after Show finds no video; the sum of length
  // and closing time keeps each round short.
  Start({.loadDelay = 20ms, .videoLength = 10ms, .closeAfter = 5ms});
  ASSERT_TRUE(WaitLoads(1));
  for (const Case& c : cases) {
    // Every report about the last video came before its "loaded": nothing of it is left to come.
    listener.Clear();
    sdk->SetOutcome(c.outcome);
    // A refused show uses up the video as well: with FailToShow the call returns false, and still
    // IsLoaded is false afterwards and a new "loaded" follows.
    EXPECT_EQ(sdk->Show(RewardedVideoSdk::RewardedVideo), c.accepted);
    EXPECT_FALSE(sdk->IsLoaded(RewardedVideoSdk::RewardedVideo));
    ASSERT_TRUE(WaitLoads(1));
    EXPECT_EQ(listener.Received(), c.calls);
  }
  EXPECT_FALSE(listener.CalledOnMainThread());
}

TEST_F(SimulatedAdSdkTest, ShowingWithoutALoadedVideoFails) {
  // The delay is far longer than the test takes to call Show, so no video is there yet.
  Start({.loadDelay = 10s});
  EXPECT_FALSE(sdk->Show(RewardedVideoSdk::RewardedVideo));
  ASSERT_TRUE(testing::WaitFor([&] { return listener.Count("show failed") == 1; }));
  EXPECT_EQ(listener.Count("shown"), 0u);
}

TEST_F(SimulatedAdSdkTest, FailedLoadsAreRetriedUntilLoadingWorksAgain) {
  Start({.loadDelay = 5ms, .failLoading = true});
  // A single attempt would report one failure; three show that loading is tried again after each.
  ASSERT_TRUE(testing::WaitFor([&] { return listener.Count("failed to load") >= 3; }));
  EXPECT_FALSE(sdk->IsLoaded(RewardedVideoSdk::RewardedVideo));
  sdk->SetFailLoading(false);
  ASSERT_TRUE(WaitLoads(1));
  EXPECT_EQ(listener.Count("loaded"), 1u);
}

TEST_F(SimulatedAdSdkTest, StoppingWhileAVideoPlaysCallsNoListenerAfterwards) {
  Start({.loadDelay = 0ms, .videoLength = 60s});
  ASSERT_TRUE(WaitLoads(1));
  ASSERT_TRUE(sdk->Show(RewardedVideoSdk::RewardedVideo));
  // Waiting for the report makes sure that the video is playing when the SDK is destroyed.
  ASSERT_TRUE(testing::WaitFor([&] { return listener.Count("shown") == 1; }));
  const auto started = std::chrono::steady_clock::now();
  sdk.reset();
  // Does not wait the video out; the bound is loose so that a busy machine passes too.
  EXPECT_LT(std::chrono::steady_clock::now() - started, 30s);
  EXPECT_EQ(listener.Count("finished"), 0u);
}

}  // namespace
}  // namespace tycoon
