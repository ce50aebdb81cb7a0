/*
 * Loads the shipped picture names and checks that paired states look different, then damages a
 * small valid document one field at a time and compares the whole error text. Every refusal must
 * arrive as a ContentError that names the file, and for a bad field its dotted path.
 */
#include "game/ScreenPictures.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include <nlohmann/json.hpp>

#include "game/ContentError.h"

namespace tycoon {
namespace {

using Json = nlohmann::json;

TEST(ScreenPicturesTest, TheShippedFileNamesEveryPicture) {
  // The macro must be a string literal, since it is joined to the folder name by placing the two
  // side by side.
  const ScreenPictures pictures = ScreenPictures::Load(TYCOON_SOURCE_DIR "/content");
  EXPECT_FALSE(pictures.bottomPanel.selected.empty());
  // If the two names were equal, switching screens would leave the background unchanged; the other
  // pairs are compared for the same reason.
  EXPECT_NE(pictures.bottomPanel.assetsBackground, pictures.bottomPanel.investorsBackground);
  EXPECT_NE(pictures.assetsTabs.selected, pictures.assetsTabs.unselected);
  EXPECT_NE(pictures.lockButton.available, pictures.lockButton.unavailable);
  EXPECT_FALSE(pictures.shortageDialog.goldIcon.empty());
  EXPECT_NE(pictures.minePanel.defaultManagerIcon, pictures.minePanel.defaultInsiderIcon);
  EXPECT_NE(pictures.minePanel.openButtonEnabled, pictures.minePanel.openButtonDisabled);
  EXPECT_NE(pictures.staffDialogs.money, pictures.staffDialogs.gold);
}

TEST(ScreenPicturesTest, BrokenFilesAreRefusedNamingTheField) {
  // Each picture has its own letter, so a field filled from the wrong name would give a different
  // value.
  const Json valid = Json::parse(R"({
    "bottomPanel": {"selected": "a", "unselected": "b", "assetsBackground": "c",
                    "investorsBackground": "d"},
    "assetsTabs": {"selected": "e", "unselected": "f"},
    "lockButton": {"available": "g", "unavailable": "h"},
    "shortageDialog": {"goldIcon": "i"},
    "minePanel": {"defaultInsiderIcon": "j", "defaultManagerIcon": "k",
                  "defaultOptimizerIcon": "l", "openButtonEnabled": "m",
                  "openButtonDisabled": "n"},
    "staffDialogs": {"money": "o", "gold": "p"}})");
  // The undamaged document has to parse first; otherwise the cases below could be refused for a
  // fault they did not introduce.
  EXPECT_EQ(ScreenPictures::Parse("screens.json", valid.dump()).lockButton.unavailable, "h");
  const struct {
    const char* name;
    std::function<void(Json&)> breakIt;
    const char* message;
  } cases[] = {
      {"missing group", [](Json& j) { j.erase("assetsTabs"); },
       "screens.json, field \"assetsTabs\": missing"},
      {"missing picture", [](Json& j) { j["lockButton"].erase("available"); },
       "screens.json, field \"lockButton.available\": missing"},
      {"empty picture", [](Json& j) { j["bottomPanel"]["selected"] = ""; },
       "screens.json, field \"bottomPanel.selected\": must be a picture name, not \"\""},
      {"missing mine panel picture", [](Json& j) { j["minePanel"].erase("openButtonDisabled"); },
       "screens.json, field \"minePanel.openButtonDisabled\": missing"},
      {"not a text", [](Json& j) { j["shortageDialog"]["goldIcon"] = 3; },
       "screens.json, field \"shortageDialog.goldIcon\": must be a picture name, not 3"},
      {"misspelt picture", [](Json& j) { j["assetsTabs"]["selcted"] = "x"; },
       "screens.json, field \"assetsTabs.selcted\": unknown field"},
      {"unknown group", [](Json& j) { j["topPanel"] = Json::object(); },
       "screens.json, field \"topPanel\": unknown field"},
  };
  // The misspelt case adds "selcted" beside the intact "selected", so no field is missing and only
  // the check for unknown fields can refuse it.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Works on a copy, so damage from one case does not reach the next.
    Json broken = valid;
    c.breakIt(broken);
    try {
      ScreenPictures::Parse("screens.json", broken.dump());
      // Reached only when Parse did not throw.
      ADD_FAILURE() << "accepted";
    } catch (const ContentError& error) {
      // The full text is compared, including the offending value as JSON: "" for an empty text, 3
      // for a number.
      EXPECT_EQ(std::string(error.what()), c.message);
    }
  }
  // Text that is not JSON at all must also surface as a ContentError, not as the JSON library's
  // own exception.
  EXPECT_THROW(ScreenPictures::Parse("screens.json", "{"), ContentError);
}

}  // namespace
}  // namespace tycoon
