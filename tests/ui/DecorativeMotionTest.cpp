#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/FrameLoop.h"
#include "toolkit/WidgetTree.h"
#include "ui/ArrowTaskMovementHorizontal.h"
#include "ui/ImageMovementHorizontal.h"
#include "ui/ImageMovementVertical.h"
#include "ui/ParalaxMove.h"

namespace tycoon {
namespace {

// A screen with one moving thing on it, shown from the start.
class MotionFixture : public ::testing::Test {
 protected:
  MotionFixture() { tree.AnnounceVisibility(); }
  Object& Thing(Vector3 at) {
    Object& thing = tree.Create<Object>(screen, "thing");
    thing.SetPosition(at);
    return thing;
  }
  std::vector<float> Frames(int count, double delta, const std::function<float()>& read) {
    std::vector<float> seen;
    for (int i = 0; i < count; ++i) {
      loop.Tick(delta);
      seen.push_back(read());
    }
    return seen;
  }
  static void ExpectNear(const std::vector<float>& seen, const std::vector<float>& expected) {
    ASSERT_EQ(seen.size(), expected.size());
    for (std::size_t i = 0; i < seen.size(); ++i) EXPECT_NEAR(seen[i], expected[i], 1e-4) << "frame " << i + 1;
  }

  WidgetTree tree;
  Object& screen = tree.CreatePanel(tree.Root(), "screen");
  FrameLoop loop;
};

// Defaults: 3 units a second over a width of 0.5, first to the right. Frames of 0.05 s are steps
// of 0.15, so the arrow overshoots each border by 0.05 before it turns.
TEST_F(MotionFixture, AnArrowSwingsAroundWhereItWasFirstMovedAndOvershootsByAtMostAStep) {
  Object& arrow = Thing({10, 4, 1});
  ArrowTaskMovementHorizontal swing(arrow, loop);
  ExpectNear(Frames(9, 0.05, [&] { return arrow.Position().x; }),
             {10.15f, 10.30f,  // reaches 10.25 and turns
              10.15f, 10.0f, 9.85f, 9.70f,  // reaches 9.75 and turns
              9.85f, 10.0f, 10.15f});
  EXPECT_EQ(arrow.Position().y, 4);
  EXPECT_EQ(arrow.Position().z, 1);
}

TEST_F(MotionFixture, HidingAnArrowPutsItBackAndItSwingsAroundTheSamePlaceAfterwards) {
  Object& arrow = Thing({2, 0, 0});
  ArrowTaskMovementHorizontal swing(arrow, loop, {.speed = 1, .distance = 1});
  Frames(3, 0.25, [] { return 0.0f; });  // 2.25, 2.5 (turns), 2.25
  EXPECT_FLOAT_EQ(arrow.Position().x, 2.25f);
  EXPECT_FALSE(swing.MovingRight());

  arrow.SetActive(false);
  EXPECT_FLOAT_EQ(arrow.Position().x, 2.0f) << "back at its place";
  const std::size_t frameListeners = loop.UpdatePhase.SubscriberCount();
  Frames(4, 0.25, [] { return 0.0f; });
  EXPECT_FLOAT_EQ(arrow.Position().x, 2.0f) << "a hidden arrow does not move";

  arrow.SetActive(true);
  EXPECT_EQ(loop.UpdatePhase.SubscriberCount(), frameListeners + 1);
  // The direction carries on (left); the borders are 1.5 and 2.5 again.
  ExpectNear(Frames(6, 0.25, [&] { return arrow.Position().x; }),
             {1.75f, 1.5f, 1.75f, 2.0f, 2.25f, 2.5f});
}

TEST_F(MotionFixture, AMotionFollowsTheVisibilityOfItsObjectsAncestorsToo) {
  Object& arrow = Thing({0, 0, 0});
  ArrowTaskMovementHorizontal swing(arrow, loop);
  screen.SetActive(false);
  EXPECT_EQ(loop.UpdatePhase.SubscriberCount(), 0u);
  loop.Tick(0.1);
  EXPECT_EQ(arrow.Position().x, 0.0f);
  screen.SetActive(true);
  loop.Tick(0.1);
  EXPECT_NEAR(arrow.Position().x, 0.3f, 1e-6);
}

struct Swing {
  const char* name;
  std::function<std::shared_ptr<void>(Widget&, FrameLoop&, float speed, float distance)> make;
  float Vector3::*axis;
  float Vector3::*other;
};

std::vector<Swing> Swings() {
  return {
      {"horizontal",
       [](Widget& w, FrameLoop& l, float s, float d) {
         return std::make_shared<ImageMovementHorizontal>(w, l, ImageMovementHorizontal::Settings{s, d});
       },
       &Vector3::x, &Vector3::y},
      {"vertical",
       [](Widget& w, FrameLoop& l, float s, float d) {
         return std::make_shared<ImageMovementVertical>(w, l, ImageMovementVertical::Settings{s, d});
       },
       &Vector3::y, &Vector3::x},
  };
}

// A picture swings around its starting place along its axis: steps of 10 with a distance of 100
// turn at +50 and -50 from it.
TEST_F(MotionFixture, APictureSwingsAroundItsStartingPlaceAlongItsAxis) {
  for (const Swing& s : Swings()) {
    SCOPED_TRACE(s.name);
    WidgetTree pictures;
    pictures.AnnounceVisibility();
    Object& picture = pictures.Create<Object>(pictures.Root(), "picture");
    Vector3 start{};
    start.*s.axis = 200;
    start.*s.other = 7;
    picture.SetPosition(start);
    auto swing = s.make(picture, loop, 30, 100);
    std::vector<float> seen;
    for (int i = 0; i < 17; ++i) {
      loop.Tick(1.0 / 3.0);
      seen.push_back(picture.Position().*s.axis);
      EXPECT_EQ(picture.Position().*s.other, 7);
    }
    ExpectNear(seen, {210, 220, 230, 240, 250,  // 50 away: turns
                      240, 230, 220, 210, 200, 190, 180, 170, 160, 150,  // -50: turns
                      160, 170});
  }
}

TEST_F(MotionFixture, APictureWithTheDefaultsTurnsFiftyUnitsFromItsStart) {
  for (const Swing& s : Swings()) {
    SCOPED_TRACE(s.name);
    WidgetTree pictures;
    pictures.AnnounceVisibility();
    Object& picture = pictures.Create<Object>(pictures.Root(), "picture");
    std::shared_ptr<void> swing;
    if (s.axis == &Vector3::x) {
      swing = std::make_shared<ImageMovementHorizontal>(picture, loop);
    } else {
      swing = std::make_shared<ImageMovementVertical>(picture, loop);
    }
    // 2 units a second in frames of 0.25 s: half a unit a step; the far point is 50.
    float farthest = 0;
    for (int i = 0; i < 120; ++i) {
      loop.Tick(0.25);
      farthest = std::max(farthest, picture.Position().*s.axis);
    }
    EXPECT_NEAR(farthest, 50.0f, 1e-3);
    EXPECT_NEAR(picture.Position().*s.axis, 50.0f - 20 * 0.5f, 1e-3) << "on its way back";
  }
}

TEST_F(MotionFixture, AHiddenPictureStandsStillAndCarriesOnWhereItStopped) {
  Object& picture = Thing({0, 0, 0});
  ImageMovementHorizontal swing(picture, loop, {.speed = 30, .distance = 100});
  loop.Tick(1.0 / 3.0);
  picture.SetActive(false);
  loop.Tick(1.0 / 3.0);
  EXPECT_NEAR(picture.Position().x, 10, 1e-4);
  picture.SetActive(true);
  loop.Tick(1.0 / 3.0);
  EXPECT_NEAR(picture.Position().x, 20, 1e-4);
}

// Half a unit a second in frames of 0.25 s: the offset grows by 0.125 a frame and starts over at
// the minimum on the first frame it is beyond the maximum (1 itself is not beyond).
TEST_F(MotionFixture, ABackdropScrollsItsTextureAndStartsOverBeyondTheMaximum) {
  RawImage& backdrop = tree.Create<RawImage>(screen, "backdrop");
  backdrop.SetRect({0.25f, 0.7f, 2.0f, 3.0f});
  ParalaxMove scroll(backdrop, loop, {._speed = 0.5f, ._maxImagePosition = 1, ._minImagePosition = 0});
  std::vector<float> xs;
  for (int i = 0; i < 9; ++i) {
    loop.Tick(0.25);
    xs.push_back(backdrop.Rect().x);
    EXPECT_EQ(backdrop.Rect().y, 0.0f) << "the vertical offset is the minimum every frame";
    EXPECT_EQ(backdrop.Rect().width, 2.0f);
    EXPECT_EQ(backdrop.Rect().height, 3.0f);
  }
  EXPECT_EQ(xs, (std::vector<float>{0.375f, 0.5f, 0.625f, 0.75f, 0.875f, 1.0f, 0.0f, 0.125f, 0.25f}));
}

TEST_F(MotionFixture, ABackdropAtATenthPerSecondGrowsFromItsStartingOffset) {
  RawImage& backdrop = tree.Create<RawImage>(screen, "backdrop");
  backdrop.SetRect({0.5f, 0.0f, 1.0f, 1.0f});
  ParalaxMove scroll(backdrop, loop, {._speed = 0.1f});
  for (int i = 0; i < 9; ++i) loop.Tick(1.0 / 3.0);
  EXPECT_NEAR(backdrop.Rect().x, 0.8f, 1e-5);
  backdrop.SetActive(false);
  const TextureRect stopped = backdrop.Rect();
  loop.Tick(1.0 / 3.0);
  EXPECT_EQ(backdrop.Rect(), stopped) << "a hidden backdrop does not scroll";
}

}  // namespace
}  // namespace tycoon
