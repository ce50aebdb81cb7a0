/*
 * Checks that a SwitchToggle keeps a toggle's look in step with its value: the handle's position,
 * its tint and the tint of the background it sits in. The fixture sets the off look on the widgets
 * first, because the SwitchToggle takes what it finds as the off state and is given just the
 * active colours.
 */
#include "services/SwitchToggle.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "toolkit/WidgetTree.h"

namespace tycoon {
namespace {

const Color TrackOff = Color::FromBytes(185, 191, 214, 255);
const Color TrackOn = Color::FromBytes(31, 157, 85, 255);
const Color HandleOff = Color::FromBytes(255, 255, 255, 255);
const Color HandleOn = Color::FromBytes(250, 250, 210, 128);

class SwitchToggleTest : public ::testing::Test {
 protected:
  SwitchToggleTest() {
    background.SetTint(TrackOff);
    handle.SetTint(HandleOff);
    // The three coordinates differ in size, so a mirrored x and y and an untouched z can be told
    // apart.
    handle.SetPosition({-16, 4, 1});
  }

  WidgetTree tree;
  Object& panel = tree.CreatePanel(tree.Root(), "settings");
  Toggle& toggle = tree.Create<Toggle>(panel, "toggle");
  Image& background = tree.Create<Image>(toggle, "background");
  Image& handle = tree.Create<Image>(background, "handle");
};

TEST_F(SwitchToggleTest, OnMirrorsTheHandleAndTakesTheActiveColoursOffPutsThemBack) {
  struct Step {
    bool on;
    Vector3 position;
    Color track;
    Color knob;
  };
  // The third step repeats the first to show that switching back and forth does not drift.
  const Step steps[] = {
      {true, {16, -4, 1}, TrackOn, HandleOn},  // both coordinates mirror; depth stays
      {false, {-16, 4, 1}, TrackOff, HandleOff},
      {true, {16, -4, 1}, TrackOn, HandleOn},
  };
  SwitchToggle look(toggle, handle, {TrackOn, HandleOn});
  EXPECT_EQ(handle.Position(), (Vector3{-16, 4, 1}));  // off at creation: left as authored
  for (const Step& step : steps) {
    SCOPED_TRACE(step.on);
    toggle.SetValue(step.on);
    EXPECT_EQ(handle.Position(), step.position);
    EXPECT_EQ(background.Tint(), step.track);
    EXPECT_EQ(handle.Tint(), step.knob);
  }
}

TEST_F(SwitchToggleTest, AToggleThatStartsOnLooksOnAtOnce) {
  // Set before the look exists and without an event, so the look must read the value when it is
  // created. Turning it off later still restores the authored position and tint.
  toggle.SetValueWithoutNotify(true);
  SwitchToggle look(toggle, handle, {TrackOn, HandleOn});
  EXPECT_EQ(handle.Position(), (Vector3{16, -4, 1}));
  EXPECT_EQ(background.Tint(), TrackOn);
  EXPECT_EQ(handle.Tint(), HandleOn);
  toggle.SetValue(false);
  EXPECT_EQ(handle.Position(), (Vector3{-16, 4, 1}));
  EXPECT_EQ(background.Tint(), TrackOff);
}

TEST_F(SwitchToggleTest, GoneItNoLongerFollowsTheToggle) {
  { SwitchToggle look(toggle, handle, {TrackOn, HandleOn}); }
  toggle.SetValue(true);
  EXPECT_EQ(handle.Position(), (Vector3{-16, 4, 1}));
  EXPECT_EQ(toggle.ValueChanged.SubscriberCount(), 0u);
}

TEST_F(SwitchToggleTest, AHandleOutsideABackgroundPictureIsRefused) {
  // Its parent is the toggle itself, not a picture, so there is no background to tint.
  Image& loose = tree.Create<Image>(toggle, "loose-handle");
  EXPECT_THROW(SwitchToggle(toggle, loose, {TrackOn, HandleOn}), std::logic_error);
}

}  // namespace
}  // namespace tycoon
