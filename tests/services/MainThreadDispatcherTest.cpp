#include "services/MainThreadDispatcher.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engine/FrameLoop.h"
#include "platform/testing/CapturingLog.h"

namespace tycoon {
namespace {

class MainThreadDispatcherTest : public ::testing::Test {
 protected:
  void SetUp() override {
    MainThreadDispatcher::DestroyInstance();
    MainThreadDispatcher::AttachTo(loop, dispatch);
  }
  void TearDown() override { MainThreadDispatcher::DestroyInstance(); }

  void Frame() { loop.Tick(1.0 / 60.0); }

  FrameLoop loop;
  Subscriptions dispatch;
  std::vector<std::string> ran;  // touched on the main thread only
};

TEST_F(MainThreadDispatcherTest, ActionsPostedFromAnotherThreadRunAtTheNextFrameInPostingOrder) {
  EXPECT_FALSE(MainThreadDispatcher::Exists());
  std::thread poster([this] {
    for (const char* name : {"a", "b", "c"}) {
      MainThreadDispatcher::RunOnMainThread([this, name] { ran.push_back(name); });
    }
  });
  poster.join();
  EXPECT_TRUE(MainThreadDispatcher::Exists());
  EXPECT_TRUE(ran.empty());
  Frame();
  EXPECT_EQ(ran, (std::vector<std::string>{"a", "b", "c"}));
  Frame();
  EXPECT_EQ(ran.size(), 3u);
}

TEST_F(MainThreadDispatcherTest, AnActionPostedByAnActionOnTheMainThreadRunsInTheSamePass) {
  MainThreadDispatcher::RunOnMainThread([this] {
    ran.push_back("first");
    MainThreadDispatcher::RunOnMainThread([this] {
      ran.push_back("posted by first");
      MainThreadDispatcher::RunOnMainThread([this] { ran.push_back("posted by second"); });
    });
  });
  MainThreadDispatcher::RunOnMainThread([this] { ran.push_back("second"); });
  Frame();
  EXPECT_EQ(ran, (std::vector<std::string>{"first", "second", "posted by first",
                                            "posted by second"}));
}

TEST_F(MainThreadDispatcherTest, AFailingActionEndsThePassAndLeavesTheRestQueuedInOrder) {
  CapturingLog log;
  MainThreadDispatcher::RunOnMainThread([this] { ran.push_back("a"); });
  MainThreadDispatcher::RunOnMainThread([] { throw std::runtime_error("broken action"); });
  MainThreadDispatcher::RunOnMainThread([this] { ran.push_back("b"); });
  MainThreadDispatcher::RunOnMainThread([this] { ran.push_back("c"); });
  Frame();  // the frame loop logs the error and goes on
  EXPECT_EQ(ran, (std::vector<std::string>{"a"}));
  EXPECT_EQ(log.Count("a main-thread action failed: broken action"), 1u);
  // The lock was released: another thread can still post.
  std::thread poster([this] {
    MainThreadDispatcher::RunOnMainThread([this] { ran.push_back("d"); });
  });
  poster.join();
  Frame();
  EXPECT_EQ(ran, (std::vector<std::string>{"a", "b", "c", "d"}));
}

TEST_F(MainThreadDispatcherTest, APostFromAnotherThreadDuringAPassRunsInTheNextPass) {
  std::thread poster;
  std::atomic<bool> posted{false};
  MainThreadDispatcher::RunOnMainThread([&] {
    ran.push_back("pass 1");
    poster = std::thread([&] {
      MainThreadDispatcher::RunOnMainThread([this] { ran.push_back("from thread"); });
      posted = true;
    });
    // Give the poster every chance to slip in; it must wait for the pass to end.
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    EXPECT_FALSE(posted.load());
  });
  Frame();
  poster.join();
  EXPECT_EQ(ran, (std::vector<std::string>{"pass 1"}));
  Frame();
  EXPECT_EQ(ran, (std::vector<std::string>{"pass 1", "from thread"}));
}

TEST_F(MainThreadDispatcherTest, ManyThreadsPostingWhileFramesRunLoseNothingAndKeepEachOrder) {
  constexpr int Threads = 4;
  constexpr int PerThread = 500;
  std::vector<std::vector<int>> seen(Threads);
  std::atomic<int> done{0};
  std::vector<std::thread> posters;
  for (int t = 0; t < Threads; ++t) {
    posters.emplace_back([&, t] {
      for (int i = 0; i < PerThread; ++i) {
        MainThreadDispatcher::RunOnMainThread([&seen, t, i] { seen[t].push_back(i); });
      }
      ++done;
    });
  }
  while (done.load() < Threads) Frame();
  for (std::thread& poster : posters) poster.join();
  Frame();
  for (int t = 0; t < Threads; ++t) {
    ASSERT_EQ(seen[t].size(), static_cast<std::size_t>(PerThread)) << "thread " << t;
    for (int i = 0; i < PerThread; ++i) ASSERT_EQ(seen[t][i], i) << "thread " << t;
  }
}

TEST_F(MainThreadDispatcherTest, APostAfterTheDispatcherIsGoneCreatesANewOne) {
  Frame();  // no dispatcher yet: the run does nothing
  MainThreadDispatcher::RunOnMainThread([this] { ran.push_back("dropped"); });
  MainThreadDispatcher::DestroyInstance();
  EXPECT_FALSE(MainThreadDispatcher::Exists());
  Frame();
  MainThreadDispatcher::RunOnMainThread([this] { ran.push_back("kept"); });
  Frame();
  Frame();
  EXPECT_EQ(ran, (std::vector<std::string>{"kept"}));
}

}  // namespace
}  // namespace tycoon
