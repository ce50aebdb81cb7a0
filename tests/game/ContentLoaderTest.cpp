/*
 * Checks how the content loader turns the mines and locks JSON into GameContent, and how it
 * refuses broken input with a ContentError that names the place of the fault. Most tests take the
 * small valid documents from ValidMines and ValidLocks, change one thing and parse the result. Two
 * parameterized suites hold the refusals: one edits the JSON tree, the other supplies finished
 * text. The last tests read from a folder, including the shipped content, whose shape they bound.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include <nlohmann/json.hpp>

#include "game/ContentError.h"
#include "game/ContentLoader.h"
#include "numerics/WholeNumberText.h"

namespace tycoon {
namespace {

using Json = nlohmann::json;

// Builds the four fields that all three staff offers share. The insider also needs a multiplier,
// which ValidMine adds; on a manager that same field is refused as unknown.
Json Offer(std::string name, std::string currency, std::string amount) {
  return Json{{"name", name}, {"picture", "staff/" + name}, {"currency", currency},
              {"amount", amount}};
}

// Only the save id and the name key built from it differ between mines. Some literal values are
// relied on elsewhere: the text cases search the dumped JSON for the duration 4 and the manager's
// amount 400, so changing either here breaks those searches.
Json ValidMine(int saveId) {
  Json insider = Offer("Ina", "Gold", "12");
  insider["multiplier"] = 2;
  return Json{{"saveId", saveId},
              {"nameKey", "MineName_" + std::to_string(saveId)},
              {"tab", "Coins"},
              {"income", "5"},
              {"price", "40"},
              {"duration", 4},
              {"priceFactor", 1.15},
              {"isFirstMine", false},
              {"optimizerFactor", 3},
              {"manager", Offer("Mo", "Dollars", "400")},
              {"optimizer", Offer("Oli", "Advertising", "0")},
              {"insider", insider}};
}

// Two mines are the least that can show a duplicate and tell whether a message names the right
// item.
Json ValidMines() { return Json{{"mines", Json::array({ValidMine(1), ValidMine(2)})}}; }
// One lock takes a whole tab and the other half of one, so both forms of "covers" are parsed. Both
// valid mines are on Coins, so the NFT lock also shows that a lock may cover a tab without mines.
Json ValidLocks() {
  return Json{{"locks", Json::array({Json{{"saveId", 1}, {"price", "1000"}, {"covers", "NFT"}},
                                     Json{{"saveId", 2}, {"price", "50"},
                                          {"covers", "Coins/secondHalf"}}})}};
}

// The loader takes text, so the trees are dumped first. The two paths come back at the start of
// the error messages, which is why the expected texts below begin with them.
GameContent ParseJson(const Json& mines, const Json& locks) {
  return ContentLoader::Parse("content/mines.json", mines.dump(), "content/locks.json",
                              locks.dump());
}

TEST(ContentLoaderTest, ReadsEveryFieldOfAMineAndALock) {
  const GameContent content = ParseJson(ValidMines(), ValidLocks());
  ASSERT_EQ(content.mines.size(), 2u);
  // The second mine is read because its save id and name key differ from the first one's, so a
  // mix-up of positions would show.
  const MineData& mine = content.mines[1].data;
  EXPECT_EQ(mine._saveId, 2);
  EXPECT_EQ(mine._mineAsset._mineNameKey, "MineName_2");
  EXPECT_EQ(content.mines[1].tab, MineTab::Coins);
  EXPECT_EQ(mine._incomeString, "5");
  EXPECT_EQ(mine._upgradeCostString, "40");
  EXPECT_EQ(mine._duration, 4);
  // 1.15 has no exact binary form, so the comparison allows for rounding to float.
  EXPECT_FLOAT_EQ(mine._upgradeCoefficientFloat, 1.15f);
  EXPECT_FALSE(mine._isFirstMine);
  EXPECT_EQ(mine._upgrade2MultiplierInt, 3);
  EXPECT_EQ(mine._managerAsset._name, "Mo");
  EXPECT_EQ(mine._managerAsset._sprite, "staff/Mo");
  EXPECT_EQ(mine._managerAsset._currency, BoostCurrency::Dollars);
  EXPECT_EQ(mine._managerAsset._amount, "400");
  EXPECT_EQ(mine._optimizerAsset._currency, BoostCurrency::Advertising);
  EXPECT_EQ(mine._insiderAsset._currency, BoostCurrency::Gold);
  EXPECT_EQ(mine._insiderAsset._multiplier, 2);

  ASSERT_EQ(content.locks.size(), 2u);
  EXPECT_EQ(content.locks[0].data._unlockCostString, "1000");
  // The text of "covers" is kept beside what is derived from it: "NFT" gives that tab with
  // WholeTab, and "Coins/secondHalf" gives Coins with SecondHalf.
  EXPECT_EQ(content.locks[0].data._covers, "NFT");
  EXPECT_EQ(content.locks[0].tab, MineTab::NFT);
  EXPECT_EQ(content.locks[0].part, LockContent::Part::WholeTab);
  EXPECT_EQ(content.locks[1].tab, MineTab::Coins);
  EXPECT_EQ(content.locks[1].part, LockContent::Part::SecondHalf);
}

// An offer paid in Advertising may leave out its amount, which then reads as an empty text. The
// same omission in a Dollars offer is refused, as the MissingMoneyAmount case shows. A price of
// "007" passes the whole-number check and reads as 7.
TEST(ContentLoaderTest, AVideoOfferNeedsNoAmountAndLeadingZerosAreDecimal) {
  Json mines = ValidMines();
  mines["mines"][0]["optimizer"].erase("amount");
  mines["mines"][0]["price"] = "007";
  const GameContent content = ParseJson(mines, ValidLocks());
  EXPECT_EQ(content.mines[0].data._optimizerAsset._amount, "");
  EXPECT_EQ(*WholeNumberText::Parse(content.mines[0].data._upgradeCostString), 7);
}

TEST(ContentLoaderTest, ASecondHalfLockCoversTheLargerTailOfItsTabOnly) {
  Json mines = Json{{"mines", Json::array()}};
  for (int id = 1; id <= 5; ++id) mines["mines"].push_back(ValidMine(id));
  mines["mines"][4]["tab"] = "NFT";  // Coins has four mines: positions 2 and 3 are covered
  const GameContent content = ParseJson(mines, ValidLocks());
  const LockContent& half = content.locks[1];
  EXPECT_FALSE(content.Covers(half, 0));
  EXPECT_FALSE(content.Covers(half, 1));
  EXPECT_TRUE(content.Covers(half, 2));
  EXPECT_TRUE(content.Covers(half, 3));
  // Index 4 is the NFT mine: Covers takes a position in the whole list, and a half lock must not
  // run past the end of its own tab.
  EXPECT_FALSE(content.Covers(half, 4));
  // LocksCovering gives positions in the lock list, not save ids: the lock over NFT has save id 1
  // but stands at position 0.
  EXPECT_EQ(content.LocksCovering(4), std::vector<std::size_t>{0});
}

// One fault and the exact message it must produce. The function gets both documents, so the fault
// can sit in either; a case leaves the parameter it does not touch unnamed.
struct BrokenCase {
  const char* name;
  std::function<void(Json& mines, Json& locks)> breakIt;
  const char* message;
};

// GoogleTest finds this overload through the argument's namespace and prints the case's name in
// place of the struct's raw bytes.
void PrintTo(const BrokenCase& brokenCase, std::ostream* out) { *out << brokenCase.name; }

class BrokenContentTest : public testing::TestWithParam<BrokenCase> {};

TEST_P(BrokenContentTest, IsRefusedWithAMessageNamingFileItemAndField) {
  // Every case edits fresh documents, so no fault carries over into the next case.
  Json mines = ValidMines();
  Json locks = ValidLocks();
  GetParam().breakIt(mines, locks);
  try {
    ParseJson(mines, locks);
    // Reached only if parsing returns. FAIL leaves the test without throwing a ContentError, so
    // the handler below sees nothing but the loader's own error.
    FAIL() << "broken content was accepted";
  } catch (const ContentError& error) {
    // The whole text is compared, so a change of wording in the loader has to be repeated in the
    // tables here.
    EXPECT_EQ(std::string(error.what()), GetParam().message);
  }
}

// Messages count items from 1 while the JSON indices count from 0, so index 1 is mine 2. The save
// id follows in brackets when it could be read; if it is missing or out of range, the position
// alone names the item. Staff fields are joined with a dot, as in manager.amount. The id
// 4294967296 is 2^32, which cut to 32 bits would become 0. Case names must be unique and use only
// letters, digits or underscores, because they become part of test names.
const BrokenCase BrokenCases[] = {
    {"DuplicateMineSaveId", [](Json& m, Json&) { m["mines"][1]["saveId"] = 1; },
     "content/mines.json, mine 2 (save id 1), field \"saveId\": save id 1 is already used by "
     "mine 1; their saved states would mix"},
    {"DuplicateLockSaveId", [](Json&, Json& l) { l["locks"][1]["saveId"] = 1; },
     "content/locks.json, lock 2 (save id 1), field \"saveId\": save id 1 is already used by "
     "lock 1; their saved states would mix"},
    {"AmountWithAFraction", [](Json& m, Json&) { m["mines"][1]["price"] = "12.5"; },
     "content/mines.json, mine 2 (save id 2), field \"price\": \"12.5\" is not a decimal whole "
     "number"},
    {"AmountInHexadecimal", [](Json& m, Json&) { m["mines"][0]["income"] = "0x10"; },
     "content/mines.json, mine 1 (save id 1), field \"income\": \"0x10\" is not a decimal whole "
     "number"},
    {"AmountAsANumber", [](Json& m, Json&) { m["mines"][0]["income"] = 5; },
     "content/mines.json, mine 1 (save id 1), field \"income\": must be a text of decimal "
     "digits, not 5"},
    {"NegativeAmount", [](Json&, Json& l) { l["locks"][0]["price"] = "-3"; },
     "content/locks.json, lock 1 (save id 1), field \"price\": \"-3\" is negative"},
    {"StaffAmountNotWhole", [](Json& m, Json&) { m["mines"][1]["manager"]["amount"] = "4e2"; },
     "content/mines.json, mine 2 (save id 2), field \"manager.amount\": \"4e2\" is not a decimal "
     "whole number"},
    {"MissingField", [](Json& m, Json&) { m["mines"][1].erase("duration"); },
     "content/mines.json, mine 2 (save id 2), field \"duration\": missing"},
    {"MissingSaveId", [](Json& m, Json&) { m["mines"][1].erase("saveId"); },
     "content/mines.json, mine 2, field \"saveId\": missing"},
    {"MissingStaffField", [](Json& m, Json&) { m["mines"][0]["insider"].erase("multiplier"); },
     "content/mines.json, mine 1 (save id 1), field \"insider.multiplier\": missing"},
    {"MissingMoneyAmount", [](Json& m, Json&) { m["mines"][0]["manager"].erase("amount"); },
     "content/mines.json, mine 1 (save id 1), field \"manager.amount\": missing"},
    {"UnknownField", [](Json& m, Json&) { m["mines"][0]["prize"] = "40"; },
     "content/mines.json, mine 1 (save id 1), field \"prize\": unknown field"},
    {"UnknownStaffField", [](Json& m, Json&) { m["mines"][0]["manager"]["multiplier"] = 2; },
     "content/mines.json, mine 1 (save id 1), field \"manager.multiplier\": unknown field"},
    {"UnknownLockField", [](Json&, Json& l) { l["locks"][1]["tab"] = "NFT"; },
     "content/locks.json, lock 2 (save id 2), field \"tab\": unknown field"},
    {"UnknownCurrency", [](Json& m, Json&) { m["mines"][1]["optimizer"]["currency"] = "Euro"; },
     "content/mines.json, mine 2 (save id 2), field \"optimizer.currency\": unknown currency "
     "\"Euro\" (expected Dollars, Gold or Advertising)"},
    {"NegativeDuration", [](Json& m, Json&) { m["mines"][0]["duration"] = -1; },
     "content/mines.json, mine 1 (save id 1), field \"duration\": negative duration: -1"},
    {"DurationNotWhole", [](Json& m, Json&) { m["mines"][0]["duration"] = 1.5; },
     "content/mines.json, mine 1 (save id 1), field \"duration\": must be a whole number, not "
     "1.5"},
    {"EmptyMineList", [](Json& m, Json&) { m["mines"] = Json::array(); },
     "content/mines.json, field \"mines\": the mine list is empty"},
    {"NoMineList", [](Json& m, Json&) { m = Json{{"mine", Json::array()}}; },
     "content/mines.json, field \"mines\": missing"},
    {"UnknownTab", [](Json& m, Json&) { m["mines"][1]["tab"] = "Stocks"; },
     "content/mines.json, mine 2 (save id 2), field \"tab\": unknown tab \"Stocks\" (expected "
     "Coins, NFT, ICO or Business)"},
    {"UnknownCoverage", [](Json&, Json& l) { l["locks"][1]["covers"] = "Coins/firstHalf"; },
     "content/locks.json, lock 2 (save id 2), field \"covers\": \"Coins/firstHalf\" is neither "
     "a tab nor a tab's \"/secondHalf\""},
    {"TwoLocksOverOnePart", [](Json&, Json& l) { l["locks"][1]["covers"] = "NFT"; },
     "content/locks.json, lock 2 (save id 2), field \"covers\": \"NFT\" is already covered by "
     "lock 1; one part takes one lock"},
    {"FlagNotBoolean", [](Json& m, Json&) { m["mines"][0]["isFirstMine"] = 1; },
     "content/mines.json, mine 1 (save id 1), field \"isFirstMine\": must be true or false, not "
     "1"},
    {"ZeroIncomeFactor", [](Json& m, Json&) { m["mines"][0]["optimizerFactor"] = 0; },
     "content/mines.json, mine 1 (save id 1), field \"optimizerFactor\": an income factor must "
     "be at least 1: 0"},
    {"PriceFactorBelowOne", [](Json& m, Json&) { m["mines"][0]["priceFactor"] = 0.9; },
     "content/mines.json, mine 1 (save id 1), field \"priceFactor\": 0.9 is not a price factor "
     "from 1 to 1000"},
    {"SaveIdOutOfRange", [](Json& m, Json&) { m["mines"][0]["saveId"] = 4294967296; },
     "content/mines.json, mine 1, field \"saveId\": 4294967296 is outside the 32-bit range"},
    {"MineNotAnObject", [](Json& m, Json&) { m["mines"][1] = "mine"; },
     "content/mines.json, mine 2: must be an object"},
};

// The case's name replaces the default number at the end of the test's name, so a single case can
// be picked with a filter.
INSTANTIATE_TEST_SUITE_P(Content, BrokenContentTest, testing::ValuesIn(BrokenCases),
                         [](const testing::TestParamInfo<BrokenCase>& param) {
                           return std::string(param.param.name);
                         });

// Breakage that only exists as text: the parser itself meets it, and it must still be named by
// file, item and field.
struct BrokenTextCase {
  const char* name;
  // The mines document's text, built when its case runs: one of them is 50 MB, which every test
  // process of this program would otherwise build at its start.
  std::string (*mines)();
  const char* message;
};

// Keeps the function pointer and the long message out of the test output.
void PrintTo(const BrokenTextCase& brokenCase, std::ostream* out) { *out << brokenCase.name; }

class BrokenContentTextTest : public testing::TestWithParam<BrokenTextCase> {};

TEST_P(BrokenContentTextTest, IsRefusedWithAMessageNamingFileItemAndField) {
  try {
    // The mines text goes in untouched, because a trip through the Json type would keep only one
    // of two equal keys. The locks are valid, so the error can only come from the mines.
    ContentLoader::Parse("content/mines.json", GetParam().mines(), "content/locks.json",
                         ValidLocks().dump());
    FAIL() << "broken content was accepted";
  } catch (const ContentError& error) {
    EXPECT_EQ(std::string(error.what()), GetParam().message);
  }
}

// Puts a raw field into the second mine of the valid text. The mine's own field of that name stays
// further on in the same object, which is how a key comes to be written twice.
std::string WithSecondMineField(const std::string& field) {
  std::string text = ValidMines().dump();
  const std::string second = "{\"duration\":4";  // fields are dumped in key order
  // The inner search finds the first mine, and the outer one starts a character later, so it stops
  // at the second. The brace in the pattern ties the match to the start of an object.
  const auto at = text.find(second, text.find(second) + 1);
  // The match begins at the brace, so at + 1 is just inside it, and the comma parts the new field
  // from the next: {"income":"999999999","duration":4.
  return text.insert(at + 1, field + ",");
}

// The first three faults are met while the text is still being parsed, and their messages name the
// mine by position alone. The last is met when the values are checked, so its message carries the
// save id too.
const BrokenTextCase BrokenTextCases[] = {
    // The last one would silently win: an income of 1 became 999 999 999.
    {"KeyWrittenTwice", [] { return WithSecondMineField("\"income\":\"999999999\""); },
     "content/mines.json, mine 2, field \"income\": written twice in one object"},
    {"StaffKeyWrittenTwice",
     [] {
       std::string text = ValidMines().dump();
       // Both managers have this amount and the search stops at the first, so the fault lands in
       // mine 1. The insider's amount is 12 and does not match.
       const auto at = text.find("\"amount\":\"400\"");
       return text.insert(at, "\"amount\":\"1\",");
     },
     "content/mines.json, mine 1, field \"manager.amount\": written twice in one object"},
    {"NumberBeyondTheDoubleRange", [] { return WithSecondMineField("\"priceFactor\":1e400"); },
     "content/mines.json, mine 2, field \"priceFactor\": [json.exception.out_of_range.406] "
     "number overflow parsing '1e400'"},
    {"HugeValueInAMessage",
     [] {
       Json mines = ValidMines();
       // 50,000,000 sevens and the x make the 50000001 characters that the message reports. The x
       // is what stops the text from being a number. The message must quote only the beginning of
       // such a value.
       mines["mines"][0]["price"] = std::string(50'000'000, '7') + "x";
       return mines.dump();
     },
     "content/mines.json, mine 1 (save id 1), field \"price\": "
     "\"77777777777777777777777777777777777777777777777777777777777777777777777777777777... "
     "(50000001 characters)\" is not a decimal whole number"},
};

INSTANTIATE_TEST_SUITE_P(Content, BrokenContentTextTest, testing::ValuesIn(BrokenTextCases),
                         [](const testing::TestParamInfo<BrokenTextCase>& param) {
                           return std::string(param.param.name);
                         });

TEST(ContentLoaderTest, TextThatIsNotJsonNamesTheFile) {
  try {
    // The mines are valid and the locks text ends inside its array, so the error must be put down
    // to the second file.
    ContentLoader::Parse("content/mines.json", ValidMines().dump(), "content/locks.json",
                         "{\"locks\": [");
    FAIL();
  } catch (const ContentError& error) {
    EXPECT_EQ(error.File(), "content/locks.json");
    EXPECT_NE(std::string(error.what()).find("not valid JSON"), std::string::npos);
  }
}

TEST(ContentLoaderTest, AMissingFileNamesItsPath) {
  try {
    ContentLoader::LoadFolder("/nonexistent-content-folder");
    FAIL();
  } catch (const ContentError& error) {
    // With the folder absent both files are, and the error names the mines file. Nothing was read,
    // so no item or field follows the path.
    EXPECT_EQ(std::string(error.what()),
              "/nonexistent-content-folder/mines.json: cannot be read");
  }
}

// The shipped content: the shape the game and the tutorial rely on.
TEST(ShippedContentTest, HasFourTabsOfMinesAndATutorialMineThatNeedsNoVideos) {
  // The macro must expand to a string literal, since it is joined to "/content" at compile time.
  const GameContent content = ContentLoader::LoadFolder(TYCOON_SOURCE_DIR "/content");
  for (MineTab tab : MineTabs::All) {
    EXPECT_GE(content.MinesOnTab(tab), 8u) << MineTabs::Name(tab);
    EXPECT_LE(content.MinesOnTab(tab), 10u) << MineTabs::Name(tab);
  }
  const MineContent& first = content.mines.front();
  EXPECT_EQ(first.data._saveId, 1);
  EXPECT_EQ(first.tab, MineTab::Coins);
  EXPECT_TRUE(first.data._isFirstMine);
  // The first row of the first mine's level prices, which a new player's 10 pays at once.
  EXPECT_EQ(first.data._upgradeCostString, "5");
  // With all three staff paid in Dollars, the tutorial mine can be fully staffed without an
  // Advertising offer.
  EXPECT_EQ(first.data._managerAsset._currency, BoostCurrency::Dollars);
  EXPECT_EQ(first.data._optimizerAsset._currency, BoostCurrency::Dollars);
  EXPECT_EQ(first.data._insiderAsset._currency, BoostCurrency::Dollars);
  // A new game starts with its locks closed, so a lock over the first mine would leave the player
  // nothing to open.
  EXPECT_TRUE(content.LocksCovering(0).empty());

  // Tabs follow each other in the list, and the later mines reach the AA to BZ range.
  std::size_t longestPrice = 0;
  // Starts at 1 because each mine is compared with the one before it, and because only the first
  // may carry the first-mine flag.
  for (std::size_t i = 1; i < content.mines.size(); ++i) {
    // Neighbours may share a tab, but the tab's numeric value must never step back along the list.
    EXPECT_LE(static_cast<int>(content.mines[i - 1].tab), static_cast<int>(content.mines[i].tab));
    EXPECT_FALSE(content.mines[i].data._isFirstMine);
    // The length of a price text stands for its magnitude, provided it has no leading zeros: 10^15
    // has 16 digits, and the largest number below 10^171 has 171.
    longestPrice = std::max(longestPrice, content.mines[i].data._upgradeCostString.size());
  }
  EXPECT_GE(longestPrice, 16u);   // 10^15 is AA
  EXPECT_LE(longestPrice, 171u);  // below 10^171, CA
  // Every tab but the first waits behind a lock.
  for (std::size_t i = 0; i < content.mines.size(); ++i) {
    // Coins mines are skipped, not required to be free: a lock on the second half of that tab may
    // cover some of them.
    if (content.mines[i].tab != MineTab::Coins) {
      EXPECT_FALSE(content.LocksCovering(i).empty()) << i;
    }
  }
}

}  // namespace
}  // namespace tycoon
