/*
 * Checks that actions posted from different threads run on the thread that ticks the frame loop,
 * in the order they were posted. The fixture attaches the dispatcher to a real frame loop; the
 * tests post actions that append to a list, call Frame() to run a pass and compare the list.
 * Threads are joined before the final comparison, so the result does not hang on scheduling.
 */
#include "services/MainThreadDispatcher.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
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
  void SetUp() override { dispatcher.AttachTo(loop, dispatch); }

  void Frame() { loop.Tick(1.0 / 60.0); }

  FrameLoop loop;
  MainThreadDispatcher dispatcher;
  Subscriptions dispatch;
  std::vector<std::string> ran;  // touched on the main thread only
};

TEST_F(MainThreadDispatcherTest, ActionsPostedFromAnotherThreadRunAtTheNextFrameInPostingOrder) {
  std::thread poster([this] {
    for (const char* name : {"a", "b", "c"}) {
      dispatcher.Post([this, name] { ran.push_back(name); });
    }
  });
  poster.join();
  EXPECT_EQ(dispatcher.QueuedCount(), 3u);
  EXPECT_TRUE(ran.empty());
  Frame();
  EXPECT_EQ(ran, (std::vector<std::string>{"a", "b", "c"}));
  // An empty second pass shows that the first one took the actions off the queue; otherwise there
  // would be six entries.
  Frame();
  EXPECT_EQ(ran.size(), 3u);
}

TEST_F(MainThreadDispatcherTest, AnActionPostedByAnActionOnTheMainThreadRunsInTheSamePass) {
  dispatcher.Post([this] {
    ran.push_back("first");
    dispatcher.Post([this] {
      ran.push_back("posted by first");
      dispatcher.Post([this] { ran.push_back("posted by second"); });
    });
  });
  // Queued before the pass starts, so it runs ahead of what the first action posts: new actions
  // join the end, and the pass goes on until they too have run.
  dispatcher.Post([this] { ran.push_back("second"); });
  Frame();
  EXPECT_EQ(ran, (std::vector<std::string>{"first", "second", "posted by first",
                                            "posted by second"}));
}

TEST_F(MainThreadDispatcherTest, AFailingActionEndsThePassAndLeavesTheRestQueuedInOrder) {
  CapturingLog log;
  dispatcher.Post([this] { ran.push_back("a"); });
  dispatcher.Post([] { throw std::runtime_error("broken action"); });
  dispatcher.Post([this] { ran.push_back("b"); });
  dispatcher.Post([this] { ran.push_back("c"); });
  Frame();  // the frame loop logs the error and goes on
  EXPECT_EQ(ran, (std::vector<std::string>{"a"}));
  EXPECT_EQ(log.Count("a main-thread action failed: broken action"), 1u);
  // The lock was released: another thread can still post.
  std::thread poster([this] {
    dispatcher.Post([this] { ran.push_back("d"); });
  });
  poster.join();
  // The action that threw has already left the queue, so this pass starts at "b"; kept there, it
  // would throw again and block the rest.
  Frame();
  EXPECT_EQ(ran, (std::vector<std::string>{"a", "b", "c", "d"}));
}

TEST_F(MainThreadDispatcherTest, APostFromAnotherThreadDuringAPassRunsInTheNextPass) {
  // Lives outside the action so that it can be joined after the pass: its post waits for the pass
  // to end, and joining it inside the action would deadlock.
  std::thread poster;
  std::atomic<bool> posted{false};
  dispatcher.Post([&] {
    ran.push_back("pass 1");
    poster = std::thread([&] {
      dispatcher.Post([this] { ran.push_back("from thread"); });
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
  // The inner lists need no lock although four threads post, since the actions that fill them run
  // on the ticking thread.
  std::vector<std::vector<int>> seen(Threads);
  std::atomic<int> done{0};
  std::vector<std::thread> posters;
  for (int t = 0; t < Threads; ++t) {
    posters.emplace_back([&, t] {
      for (int i = 0; i < PerThread; ++i) {
        dispatcher.Post([&seen, t, i] { seen[t].push_back(i); });
      }
      ++done;
    });
  }
  while (done.load() < Threads) Frame();
  for (std::thread& poster : posters) poster.join();
  // The loop can end with actions still queued that were posted after its last pass; this pass
  // runs them.
  Frame();
  for (int t = 0; t < Threads; ++t) {
    ASSERT_EQ(seen[t].size(), static_cast<std::size_t>(PerThread)) << "thread " << t;
    for (int i = 0; i < PerThread; ++i) ASSERT_EQ(seen[t][i], i) << "thread " << t;
  }
}

TEST_F(MainThreadDispatcherTest, ClearedActionsNeverRunAndWhatTheyHeldIsReleased) {
  // The game stopping: what was queued goes, and a post after that runs as usual.
  auto held = std::make_shared<int>(0);
  dispatcher.Post([this, held] { ran.push_back("dropped"); });
  EXPECT_EQ(held.use_count(), 2);
  dispatcher.Clear();
  EXPECT_EQ(held.use_count(), 1);
  EXPECT_EQ(dispatcher.QueuedCount(), 0u);
  Frame();
  dispatcher.Post([this] { ran.push_back("kept"); });
  Frame();
  Frame();
  EXPECT_EQ(ran, (std::vector<std::string>{"kept"}));
}

TEST_F(MainThreadDispatcherTest, ADispatcherGoneDropsItsQueueUnrun) {
  auto held = std::make_shared<int>(0);
  {
    // Not attached to the loop, so nothing but its destructor could run the action, and that must
    // drop it.
    MainThreadDispatcher other;
    other.Post([this, held] { ran.push_back("dropped"); });
  }
  EXPECT_EQ(held.use_count(), 1);
  EXPECT_TRUE(ran.empty());
}

}  // namespace
}  // namespace tycoon
