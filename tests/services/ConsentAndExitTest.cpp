// The consent dialog of the first start and the exit confirmation.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "economy/SoundEffects.h"
#include "engine/FrameLoop.h"
#include "platform/testing/MemoryKeyValueStore.h"
#include "platform/testing/RecordingAppHost.h"
#include "services/ExitDetector.h"
#include "services/PrivacyPolicy.h"
#include "toolkit/WidgetTree.h"

namespace tycoon {
namespace {

using Texts = std::vector<std::string>;

// Counts the clicks alone; the other sounds are ignored, so the tests would not notice one of
// them.
struct Clicks final : SoundEffects {
  int clicks = 0;
  void PlayClickSound() override { ++clicks; }
  void PlayCoinDropSound() override {}
  void PlayOpenSound() override {}
  void PlayUpgradeSound() override {}
};

// One run: the consent built and started over a store that outlives it.
struct ConsentRun {
  // The consent is built from the tree, the sound and the app in the initializer list, which works
  // because they are declared before it. Each run has its own set of these, and only the store
  // carries over to the next run.
  explicit ConsentRun(MemoryKeyValueStore& store)
      : consent(PrivacyPolicy::Build(tree, tree.Root()), store, sound, app,
                "https://example.org/privacy", "terms.html") {
    tree.AnnounceVisibility();
    consent.Start();
  }
  bool Shown() const { return tree.GetAny("privacy-policy/dialog").ActiveInHierarchy(); }

  WidgetTree tree;
  Clicks sound;
  RecordingAppHost app;
  PrivacyPolicy consent;
};

// Three runs share one store: one that only opens the pages, one that accepts, and one that finds
// the saved acceptance.
TEST(PrivacyPolicy, TheFirstStartAsksUntilAcceptedAndThenNeverAgain) {
  MemoryKeyValueStore store;
  {
    ConsentRun first(store);
    ASSERT_TRUE(first.Shown());
    ASSERT_TRUE(first.tree.Press("privacy-policy/privacy-button"));
    ASSERT_TRUE(first.tree.Press("privacy-policy/terms-button"));
    EXPECT_EQ(first.app.opened, (Texts{"https://example.org/privacy", "terms.html"}));
    EXPECT_TRUE(first.Shown());  // reading the pages does not accept
    EXPECT_EQ(first.sound.clicks, 2);
    // Without the key the next run has to ask again, as it does below.
    EXPECT_FALSE(store.HasKey(PrivacyPolicy::PrivacyPolicyKey));
  }
  {
    ConsentRun closedWithoutAccepting(store);
    ASSERT_TRUE(closedWithoutAccepting.Shown());
    ASSERT_TRUE(closedWithoutAccepting.tree.Press("privacy-policy/accept-button"));
    EXPECT_FALSE(closedWithoutAccepting.Shown());
    EXPECT_EQ(store.GetInt(PrivacyPolicy::PrivacyPolicyKey, 0), 1);
    EXPECT_EQ(closedWithoutAccepting.sound.clicks, 1);
  }
  ConsentRun accepted(store);
  EXPECT_FALSE(accepted.Shown());
  // Nothing is bound either: the buttons stay as they are even when shown by hand.
  accepted.tree.GetAny("privacy-policy/dialog").SetActive(true);
  // The press itself succeeds, but no page opens, because an accepted consent leaves its buttons
  // without handlers.
  EXPECT_TRUE(accepted.tree.Press("privacy-policy/privacy-button"));
  EXPECT_TRUE(accepted.app.opened.empty());
}

class ExitDetectorTest : public ::testing::Test {
 protected:
  // The detector is a member, so its widgets are already in the tree when the visibility is
  // announced.
  ExitDetectorTest() { tree.AnnounceVisibility(); }
  bool Shown() const { return tree.GetAny("exit-detector/dialog").ActiveInHierarchy(); }
  // The release of the back key is noticed in a frame, so a test has to run one before it looks at
  // the dialog.
  void Frame() { loop.Tick(1.0 / 60.0); }

  WidgetTree tree;
  FrameLoop loop;
  Clicks sound;
  RecordingAppHost app;
  ExitDetector exit{ExitDetector::Build(tree, tree.Root()), sound, app, loop};
};

TEST_F(ExitDetectorTest, EachBackKeyReleaseShowsTheDialogOnlyNoHidesItAndYesQuits) {
  Frame();
  EXPECT_FALSE(Shown());
  // The second release comes while the dialog is already open and must leave it open; a simple
  // toggle would close it.
  for (int release = 0; release < 2; ++release) {
    app.ReleaseBackKey();
    Frame();
    EXPECT_TRUE(Shown()) << release;
  }
  Frame();
  EXPECT_TRUE(Shown());  // it stays without another release
  ASSERT_TRUE(tree.Press("exit-detector/no-button"));
  EXPECT_FALSE(Shown());
  EXPECT_EQ(sound.clicks, 1);
  app.ReleaseBackKey();
  Frame();
  ASSERT_TRUE(tree.Press("exit-detector/yes-button"));
  EXPECT_EQ(app.quits, 1);
  EXPECT_EQ(sound.clicks, 1);  // quitting makes no sound
}

// Showing and hiding again and again must not pile up subscriptions or button handlers.
TEST_F(ExitDetectorTest, HiddenItDoesNoPerFrameWorkAndBindsOnceWhenShownAgain) {
  Widget& view = tree.GetAny("exit-detector");
  view.SetActive(false);
  EXPECT_EQ(loop.UpdatePhase.SubscriberCount(), 0u);
  for (int i = 0; i < 3; ++i) {
    view.SetActive(true);
    // The first two rounds end hidden; the third sets the view active twice and leaves it shown.
    view.SetActive(i == 2);
  }
  // Three rounds of showing leave one subscription, not three, so hiding must have removed the
  // earlier ones.
  EXPECT_EQ(loop.UpdatePhase.SubscriberCount(), 1u);
  app.ReleaseBackKey();
  Frame();
  ASSERT_TRUE(tree.Press("exit-detector/no-button"));
  // One press gives one click. Handlers added again at each showing would count more.
  EXPECT_EQ(sound.clicks, 1);
}

}  // namespace
}  // namespace tycoon
