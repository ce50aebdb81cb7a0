/*
 * Checks how the service settings are read from JSON and which faults are refused. Settings()
 * assembles a document from JSON fragments, so a case can swap one value for a wrong one and leave
 * the others valid. The text goes through Parse(), and the tests compare either the values read or
 * the message of the error thrown. Page addresses are also tested on their own through
 * AddressProblem(), then once through Parse() to show that the same rule applies there.
 */
#include "services/ServiceSettings.h"

#include <gtest/gtest.h>

#include <string>

namespace tycoon {
namespace {

const char* const Sounds =
    "{\"backgroundMusic\": \"m.ogg\", \"coinDrop\": \"c.ogg\", \"open\": \"o.ogg\","
    " \"switch\": \"s.ogg\", \"upgrade\": \"u.ogg\"}";

const char* const Switches =
    "{\"background\": [185, 191, 214, 255], \"handle\": [255, 255, 255, 255],"
    " \"backgroundActive\": [31, 157, 85, 255], \"handleActive\": [255, 255, 255, 128],"
    " \"handleOffPosition\": [-16, 2.5]}";

// The arguments are JSON source, not plain values, so the caller adds the quotes: 48 gives a
// number and "\"\"" an empty text.
std::string Settings(const std::string& key, const std::string& file = "\"events.jsonl\"",
                     const std::string& sounds = Sounds, const std::string& switches = Switches) {
  return "{\"adAppKey\": " + key +
         ", \"privacyPolicyAddress\": \"privacy.html\", \"termsAddress\": \"terms.html\""
         ", \"analyticsFile\": " + file + ", \"sounds\": " + sounds +
         ", \"switches\": " + switches + "}";
}
// The key and file name are valid here, so a case can fail on its switches alone.
std::string WithSwitches(const std::string& switches) {
  return Settings("\"" + std::string(48, 'a') + "\"", "\"e\"", Sounds, switches);
}

TEST(ServiceSettings, TheShippedSettingsAreValid) {
  const ServiceSettings settings =
      ServiceSettings::Load(std::string(TYCOON_SOURCE_DIR) + "/content/settings.json");
  EXPECT_EQ(settings.AdAppKey().size(), 48u);
  EXPECT_FALSE(settings.AnalyticsFile().empty());
  EXPECT_EQ(settings.PrivacyPolicyAddress(), "privacy.html");
  EXPECT_EQ(settings.TermsAddress(), "terms.html");
  EXPECT_FALSE(settings.Sounds().upgrade.empty());
}

TEST(ServiceSettings, AcceptsExactlyFortyEightLowercaseHexadecimalCharacters) {
  const std::string good(48, 'f');
  const ServiceSettings settings = ServiceSettings::Parse(Settings("\"" + good + "\""), "s.json");
  EXPECT_EQ(settings.AdAppKey(), good);
  EXPECT_EQ(settings.Sounds().backgroundMusic, "m.ogg");
  EXPECT_EQ(settings.Sounds().switchSound, "s.ogg");
  EXPECT_EQ(settings.Switches().backgroundActive, Color::FromBytes(31, 157, 85, 255));
  EXPECT_EQ(settings.Switches().handleActive, Color::FromBytes(255, 255, 255, 128));
  // The JSON gives two numbers; the depth is filled in as 0.
  EXPECT_EQ(settings.Switches().handleOffPosition, (Vector3{-16.0f, 2.5f, 0.0f}));
  // Sixteen digits three times over make 48 characters, so each hexadecimal digit is shown to be
  // accepted.
  EXPECT_EQ(ServiceSettings::Parse(Settings("\"0123456789abcdef0123456789abcdef0123456789abcdef\""),
                                   "s.json").AnalyticsFile(), "events.jsonl");
}

TEST(ServiceSettings, RejectsABadFileWithAMessageNamingTheFileAndTheFault) {
  // One character short of a valid key, so each case reaches its fault by adding to it: "ab" makes
  // 49, while "A" behind or "g" in front makes 48 with one bad character, counted from 1. The
  // 48-character keys below contain it too, so searching a message for it also finds a leaked
  // valid key.
  const std::string hex47(47, 'a');
  struct Case {
    std::string json;
    std::string message;
  };
  // Each message names the first fault met, which is why a document without a key is reported for
  // that and not for its missing sounds. A colour that is absent gets the same message as one with
  // 256, three numbers or a fraction. The last case replaces the 10 characters of "[-16, 2.5]".
  const Case cases[] = {
      {Settings("\"" + hex47 + "\""), "\"adAppKey\" must be 48 lowercase hexadecimal characters; it has 47"},
      {Settings("\"" + hex47 + "ab\""), "it has 49"},
      {Settings("\"" + hex47 + "A\""), "character 48 is not one"},
      {Settings("\"g" + hex47 + "\""), "character 1 is not one"},
      {Settings("\"" + hex47 + " \""), "character 48 is not one"},
      {Settings("\"\""), "it has 0"},
      {Settings("48"), "\"adAppKey\" must be a text"},
      {"{\"analyticsFile\": \"x\"}", "\"adAppKey\" is missing"},
      {Settings("\"" + std::string(48, 'a') + "\"", "\"\""), "\"analyticsFile\" must not be empty"},
      {"{\"adAppKey\": ", "not valid JSON"},
      {"[1, 2]", "must be a JSON object"},
      {Settings("\"" + std::string(48, 'a') + "\"", "\"e\"", "[]"), "\"sounds\" must be an object"},
      {Settings("\"" + std::string(48, 'a') + "\"", "\"e\"", "{\"open\": \"o\"}"),
       "\"sounds.backgroundMusic\" is missing"},
      {WithSwitches("[]"), "\"switches\" must be an object"},
      {WithSwitches("{\"handle\": [1, 2, 3, 4]}"), "\"switches.background\" must be [red, green, blue, alpha]"},
      {WithSwitches("{\"background\": [1, 2, 256, 4]}"), "\"switches.background\" must be"},
      {WithSwitches("{\"background\": [1, 2, 3]}"), "\"switches.background\" must be"},
      {WithSwitches("{\"background\": [1, 2, 3, 0.5]}"), "\"switches.background\" must be"},
      {WithSwitches(std::string(Switches).replace(std::string(Switches).find("[-16, 2.5]"), 10,
                                                  "[\"left\", 0]")),
       "\"switches.handleOffPosition\" must be [x, y]"},
  };
  for (const Case& c : cases) {
    try {
      ServiceSettings::Parse(c.json, "content/settings.json");
      // Reached when Parse() did not throw; the failure is recorded and the remaining cases still
      // run.
      ADD_FAILURE() << "accepted " << c.json;
    } catch (const ServiceSettings::Error& e) {
      const std::string what = e.what();
      // With start position 0, rfind can match at the very beginning or not at all, so this checks
      // the prefix.
      EXPECT_EQ(what.rfind("content/settings.json: ", 0), 0u) << what;
      EXPECT_NE(what.find(c.message), std::string::npos) << what;
      // The key itself never appears in the message.
      EXPECT_EQ(what.find(hex47), std::string::npos) << what;
    }
  }
  // A file that cannot be read throws the same type as a malformed one, so one handler covers
  // both.
  EXPECT_THROW(ServiceSettings::Load("/no/such/settings.json"), ServiceSettings::Error);
}

TEST(ServiceSettings, PageAddressesAreHttpsOrPagesOfTheGamesSite) {
  struct Case {
    const char* address;
    bool accepted;
  };
  const Case cases[] = {
      {"privacy.html", true},
      {"legal/terms.html", true},
      {"https://example.org/privacy?lang=en#top", true},
      {"http://example.org/privacy", false},  // not https
      {"javascript:alert(1)", false},
      {"file:///etc/passwd", false},
      {"/etc/passwd", false},
      {"../outside.html", false},
      {"privacy.html?x=1", false},  // a local page is a plain path
      {"https://", false},
      {"priv acy.html", false},
      {"\"><script>", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.address);
    // AddressProblem() returns a problem or nothing, so an empty result means accepted.
    EXPECT_EQ(!ServiceSettings::AddressProblem(c.address).has_value(), c.accepted);
  }
  const std::string good = std::string(48, 'a');
  std::string json = Settings("\"" + good + "\"");
  // Replaces the 12 characters of "privacy.html", leaving the terms address valid, so the message
  // must name the privacy key.
  json.replace(json.find("privacy.html"), 12, "javascript:x");
  try {
    ServiceSettings::Parse(json, "content/settings.json");
    ADD_FAILURE() << "accepted";
  } catch (const ServiceSettings::Error& e) {
    EXPECT_NE(std::string(e.what()).find("\"privacyPolicyAddress\""), std::string::npos) << e.what();
  }
}

}  // namespace
}  // namespace tycoon
