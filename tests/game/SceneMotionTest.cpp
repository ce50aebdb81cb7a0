/*
 * Builds scene motion over a small widget tree and drives it with hand-made ticks, checking that
 * pictures and backdrops land on their named panels, that they move by speed times elapsed time,
 * and that those on a hidden panel wait. Content that does not fit the tree must be refused with a
 * ContentError.
 */
#include "game/SceneMotion.h"

#include <gtest/gtest.h>

#include "game/ContentError.h"

namespace tycoon {
namespace {

// The coin leaves out x and y on purpose: it must then start at 0, 0.
MotionContent Authored() {
  return MotionContent::Parse("motion.json", R"({
    "hintArrows": {"speed": 10, "distance": 4},
    "pictures": [
      {"name": "blimp", "parent": "assets-screen", "picture": "decor/blimp", "axis": "horizontal",
       "x": 5, "y": 7, "speed": 30, "distance": 100},
      {"name": "coin", "parent": "investors-screen", "picture": "decor/coin", "axis": "vertical",
       "speed": 30, "distance": 100}
    ],
    "backdrops": [
      {"name": "clouds", "parent": "assets-screen", "picture": "backdrops/clouds", "speed": 0.5}
    ]
  })");
}

class SceneMotionTest : public ::testing::Test {
 protected:
  // Declared before the references below, which are initialised from it in declaration order.
  WidgetTree tree;
  Object& assets = tree.CreatePanel(tree.Root(), "assets-screen");
  Object& investors = tree.CreatePanel(tree.Root(), "investors-screen");
  Object& arrow = tree.Create<Object>(assets, "arrow");
  FrameLoop loop;
};

TEST_F(SceneMotionTest, PutsThePicturesOnTheirPanelsAndMovesWhatIsVisible) {
  investors.SetActive(false);
  SceneMotion motion(tree, loop, Authored(), {&arrow});
  tree.AnnounceVisibility();
  auto& blimp = tree.Get<Image>("assets-screen/blimp");
  auto& coin = tree.Get<Image>("investors-screen/coin");
  auto& clouds = tree.Get<RawImage>("assets-screen/clouds");
  EXPECT_EQ(blimp.Picture(), "decor/blimp");
  EXPECT_EQ(clouds.Picture(), "backdrops/clouds");
  EXPECT_EQ(blimp.Position(), (Vector3{5, 7, 0}));

  // A third of a second at speed 30 is 10 units, so the blimp goes from x 5 to 15; the arrow at
  // speed 10 moves 3.33 and the clouds at 0.5 scroll 0.167.
  loop.Tick(1.0 / 3.0);
  EXPECT_NEAR(blimp.Position().x, 15, 1e-4);
  EXPECT_NEAR(arrow.Position().x, 10.0 / 3.0, 1e-4) << "the arrow swings as content says";
  EXPECT_NEAR(clouds.Rect().x, 0.5 / 3.0, 1e-5);
  EXPECT_EQ(coin.Position(), (Vector3{0, 0, 0})) << "the hidden screen's picture stands still";

  investors.SetActive(true);
  loop.Tick(1.0 / 3.0);
  // One tick's worth only; had the coin moved while hidden it would stand at 20.
  EXPECT_NEAR(coin.Position().y, 10, 1e-4);
}

TEST_F(SceneMotionTest, APictureOnAPanelTheSceneLacksIsAContentError) {
  MotionContent motion = Authored();
  motion.backdrops[0].parent = "nft-screen";
  try {
    SceneMotion placed(tree, loop, motion, {});
    ADD_FAILURE() << "accepted";
  } catch (const ContentError& error) {
    // The error counts items from one, so index 0 is reported as backdrop 1.
    EXPECT_EQ(error.Item(), "backdrop 1");
    EXPECT_EQ(error.Field(), "parent");
  }
  // A name taken by a widget already there.
  MotionContent clash = Authored();
  clash.pictures[0].name = "arrow";
  // A fresh tree with both panels present, so the taken name is the only reason left to refuse,
  // whatever the failed attempt above placed in the fixture's tree.
  WidgetTree other;
  Object& screen = other.CreatePanel(other.Root(), "assets-screen");
  other.CreatePanel(other.Root(), "investors-screen");
  other.Create<Object>(screen, "arrow");
  EXPECT_THROW(SceneMotion(other, loop, clash, {}), ContentError);
}

}  // namespace
}  // namespace tycoon
