/*
 * Checks how motion settings for hint arrows, moving pictures and backdrops are read from JSON.
 * One test loads the content folder of the source tree, and the others hand text straight to
 * Parse, where "motion.json" serves as the name an error reports. Bad input is expected to come
 * back as a ContentError that locates the fault by file, item and field.
 */
#include "game/MotionContent.h"

#include <gtest/gtest.h>

#include <string>

#include "game/ContentError.h"

namespace tycoon {
namespace {

TEST(MotionContent, TheShippedMotionLoads) {
  // The path is built by joining adjacent string literals, so the build must define
  // TYCOON_SOURCE_DIR as a quoted string.
  const MotionContent motion = MotionContent::LoadFolder(TYCOON_SOURCE_DIR "/content");
  // Only the sign is checked, so the shipped numbers can be tuned without touching this test.
  EXPECT_GT(motion.hintArrows.speed, 0);
  EXPECT_GT(motion.hintArrows.distance, 0);
}

TEST(MotionContent, LeftOutFieldsTakeTheBehavioursDefaults) {
  const MotionContent motion = MotionContent::Parse("motion.json", R"({
    "pictures": [{"name": "a", "parent": "p", "picture": "x", "axis": "vertical"}],
    "backdrops": [{"name": "b", "parent": "p", "picture": "y"}]
  })");
  // The text has no hintArrows at all, so a missing object must yield the same defaults as missing
  // fields.
  EXPECT_EQ(motion.hintArrows.speed, 3.0f);
  EXPECT_EQ(motion.hintArrows.distance, 0.5f);
  ASSERT_EQ(motion.pictures.size(), 1u);
  EXPECT_EQ(motion.pictures[0].axis, MotionContent::Axis::Vertical);
  EXPECT_EQ(motion.pictures[0].speed, 2.0f);
  EXPECT_EQ(motion.pictures[0].distance, 100.0f);
  EXPECT_EQ(motion.pictures[0].position, (Vector3{0, 0, 0}));
  ASSERT_EQ(motion.backdrops.size(), 1u);
  EXPECT_EQ(motion.backdrops[0].settings._speed, 0.0f);
  // These defaults have to keep the minimum at or below the maximum, because a backdrop with the
  // two reversed is refused, as a case in the next test shows.
  EXPECT_EQ(motion.backdrops[0].settings._maxImagePosition, 1.0f);
  EXPECT_EQ(motion.backdrops[0].settings._minImagePosition, 0.0f);
}

TEST(MotionContent, BrokenMotionIsRefusedNamingItemAndField) {
  // An empty item means the fault lies outside the two lists. Entries are counted from 1, as in
  // "picture 2", while hintArrows faults carry a dotted path in the field instead.
  struct Case {
    const char* name;
    std::string text;
    std::string item;
    std::string field;
  };
  // Left without its closing brace on purpose: a case either appends one more field, such as a
  // speed of -2, and then closes the object, or closes it at once to repeat the same picture.
  const std::string picture = R"({"name": "a", "parent": "p", "picture": "x", "axis": "horizontal")";
  const Case cases[] = {
      {"not JSON", "{", "", ""},
      {"not an object", "[]", "", ""},
      {"unknown top field", R"({"arrows": {}})", "", "arrows"},
      {"arrow speed a text", R"({"hintArrows": {"speed": "3"}})", "", "hintArrows.speed"},
      {"arrow distance negative", R"({"hintArrows": {"distance": -1}})", "", "hintArrows.distance"},
      {"arrow unknown field", R"({"hintArrows": {"width": 1}})", "", "hintArrows.width"},
      {"pictures not a list", R"({"pictures": {}})", "", "pictures"},
      {"picture without a name", R"({"pictures": [{"parent": "p", "picture": "x", "axis": "vertical"}]})",
       "picture 1", "name"},
      {"picture name not kebab-case", R"({"pictures": [{"name": "Blimp", "parent": "p", "picture": "x", "axis": "vertical"}]})",
       "picture 1", "name"},
      {"picture name with a slash", R"({"pictures": [{"name": "a/b", "parent": "p", "picture": "x", "axis": "vertical"}]})",
       "picture 1", "name"},
      {"picture axis unknown", R"({"pictures": [{"name": "a", "parent": "p", "picture": "x", "axis": "diagonal"}]})",
       "picture 1", "axis"},
      {"picture speed negative", R"({"pictures": [)" + picture + R"(, "speed": -2}]})", "picture 1", "speed"},
      {"picture distance too large", R"({"pictures": [)" + picture + R"(, "distance": 1e300}]})", "picture 1",
       "distance"},
      {"picture empty picture", R"({"pictures": [{"name": "a", "parent": "p", "picture": "", "axis": "vertical"}]})",
       "picture 1", "picture"},
      {"two pictures of one name on one panel", R"({"pictures": [)" + picture + "}, " + picture + "}]}",
       "picture 2", "name"},
      {"backdrop speed negative", R"({"backdrops": [{"name": "b", "parent": "p", "picture": "y", "speed": -0.1}]})",
       "backdrop 1", "speed"},
      {"backdrop minimum above maximum",
       R"({"backdrops": [{"name": "b", "parent": "p", "picture": "y", "maxImagePosition": 0, "minImagePosition": 1}]})",
       "backdrop 1", "minImagePosition"},
      {"backdrop unknown field", R"({"backdrops": [{"name": "b", "parent": "p", "picture": "y", "loop": true}]})",
       "backdrop 1", "loop"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    try {
      MotionContent::Parse("motion.json", c.text);
      // Reached only when Parse returns normally. The failure is not fatal, so the remaining cases
      // still run, and the trace names the one that was accepted.
      ADD_FAILURE() << "accepted";
    } catch (const ContentError& error) {
      EXPECT_EQ(error.File(), "motion.json");
      EXPECT_EQ(error.Item(), c.item);
      EXPECT_EQ(error.Field(), c.field);
      // The wording of the problem is left free; it just may not be empty.
      EXPECT_FALSE(error.Problem().empty());
    }
  }
}

}  // namespace
}  // namespace tycoon
