/*
 * Checks the text form in which a player can carry a saved game through a chat or a mail. Write
 * turns entries into plain ASCII with markers, a header, encoded data and a checksum, and Read
 * gives back either the contents or a refusal with a problem and a message. The tests cover exact
 * round trips, harmless changes made in transit, a table of damaged texts that each expect their
 * own problem, small texts that unpack to huge ones, and both sides of the size limits. The last
 * test feeds broken streams straight to the compressor underneath.
 */
#include "savefile/SaveText.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "savefile/ByteCompressor.h"

namespace tycoon {
namespace {

using Entry = StorageBackend::Entry;

// A save of the size of a long game, with texts that do not compress, so that the text runs to
// several thousand characters.
std::vector<Entry> LargeSave() {
  // Makes 60 * 3 + 2 = 182 entries. The seed is fixed and the standard defines the sequence of
  // mt19937, so repeated calls give equal saves; tests rely on that when they call this again just
  // to compare the size.
  std::vector<Entry> entries;
  std::mt19937 random(7);
  for (int id = 1; id <= 60; ++id) {
    const std::string n = std::to_string(id);
    entries.push_back({"IsOpenedKey" + n, 1});
    entries.push_back({"LevelKey" + n, static_cast<std::int32_t>(random() % 5000)});
    std::string digits;
    for (int d = 0; d < 80; ++d) digits += static_cast<char>('0' + random() % 10);
    entries.push_back({"IncomeKey" + n, digits});
  }
  entries.push_back({"MoneyKey", std::string(170, '9')});
  entries.push_back({"TimeKey", std::string("2026-12-24 06:50:00Z")});
  return entries;
}

// Reports a refusal as a test failure with its message and returns empty contents. Calling
// std::get straight away would throw instead and hide the reason for the refusal.
SaveText::Contents Accepted(std::variant<SaveText::Contents, SaveText::Refusal> read) {
  if (const auto* refusal = std::get_if<SaveText::Refusal>(&read)) {
    ADD_FAILURE() << "refused: " << refusal->message;
    return {};
  }
  return std::get<SaveText::Contents>(std::move(read));
}

TEST(SaveTextTest, EveryKeyComesBackByteForByte) {
  // Values at the edges: both ends of the integer range, zero, an empty text, bytes that are not
  // valid text, and a very long one. The key and value with a NUL inside are built with explicit
  // lengths, 7 and 5, because a plain literal would end at the NUL.
  std::vector<Entry> entries = {
      {"MoneyKey", std::string("123456789012345678901234567890")},
      {"Min", std::numeric_limits<std::int32_t>::min()},
      {"Max", std::numeric_limits<std::int32_t>::max()},
      {"Zero", 0},
      {"Empty", std::string()},
      {std::string("Nul\0Key", 7), std::string("a\0b\xff\x80", 5)},
      {"Unicode", std::string("\xd0\x97\xd0\xbe\xd0\xbb\xd0\xbe\xd1\x82\xd0\xbe")},  // Золото
      {"Long", std::string(100000, 'x')},
  };
  const std::string text = SaveText::Write(entries, "0.1.0", "2026-12-24 06:50:00Z");
  for (char c : text) {
    // The newline is the only control character allowed; a tab or a carriage return fails too.
    // Bytes from 0x80 up fail whether char is signed or not.
    ASSERT_TRUE(c == '\n' || (c >= 0x20 && c < 0x7f)) << "not plain ASCII: " << int(c);
  }
  const SaveText::Contents contents = Accepted(SaveText::Read(text));
  // Read returns the entries in key order, not in the order written, so the expected list is
  // sorted before the two are compared by position.
  std::sort(entries.begin(), entries.end(), [](auto& a, auto& b) { return a.key < b.key; });
  ASSERT_EQ(contents.entries.size(), entries.size());
  for (std::size_t i = 0; i < entries.size(); ++i) {
    EXPECT_EQ(contents.entries[i].key, entries[i].key);
    EXPECT_EQ(contents.entries[i].value, entries[i].value) << entries[i].key;
  }
  EXPECT_EQ(contents.gameVersion, "0.1.0");
  EXPECT_EQ(contents.exportedAt, "2026-12-24 06:50:00Z");
  // The value of 100,000 equal letters would break this bound by itself if it were not compressed.
  EXPECT_LT(text.size(), 2000u) << "the long repeated text is folded";
}

// Read has to find the save between its markers and ignore line endings, quote marks and text
// around it. Only the number of entries is compared here.
TEST(SaveTextTest, WhatAChatOrAMailDoesToTheTextIsAccepted) {
  const std::string text = SaveText::Write(LargeSave(), "0.1.0", "2026-12-24 06:50:00Z");
  std::string crlf;
  for (char c : text) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
  std::string joined;  // the data lines run together, the rest indented
  for (char c : text) joined += c == '\n' ? ' ' : c;
  // Only the first line gets the quote mark, and other text stands before and after the save. The
  // reply below marks all the lines instead.
  const std::string quoted = "Here is my game:\n\n> " + text + "\nBye!";
  std::string replied = "> > ";  // a reply to a reply: every line quoted twice, CRLF
  for (char c : text) replied += c == '\n' ? std::string("\r\n> > ") : std::string(1, c);
  for (const std::string& variant : {crlf, joined, quoted, replied}) {
    EXPECT_EQ(Accepted(SaveText::Read(variant)).entries.size(), LargeSave().size());
  }
}

// One way to damage a good text, with the problem and a piece of the message that Read must answer
// with. `name` also becomes part of the test's name.
struct DamagedCase {
  const char* name;
  std::function<std::string(const std::string& good)> damage;
  SaveText::Problem problem;
  const char* says;  // part of the message
};

// GoogleTest finds this through the argument's namespace and prints the name when a case fails,
// instead of a dump of the struct's bytes.
void PrintTo(const DamagedCase& c, std::ostream* out) { *out << c.name; }

// Replaces the first match only. If `from` is missing, a failure is recorded and replace then
// throws std::out_of_range, so a case cannot quietly pass on an undamaged text.
std::string Replace(std::string text, std::string_view from, std::string_view to) {
  const auto at = text.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  return text.replace(at, from.size(), to);
}

// One letter of the data, swapped for another letter of the alphabet.
std::string OneDataLetterChanged(const std::string& good) {
  std::string text = good;
  // Skips the 5 characters of "data:" and the one after them, then goes 100 characters further, so
  // that the change falls inside the data and not on its label.
  const std::size_t at = text.find("data:") + 6 + 100;
  // Picks whichever of A and B is not there already, so the text is certain to change.
  text[at] = text[at] == 'A' ? 'B' : 'A';
  return text;
}

// The expected problem tells the player what to do, so similar damage is kept apart. A changed
// game version in the header is Altered, which shows that the checksum covers more than the data.
// A higher format number must be reported as NewerFormat and not as Altered. A missing checksum
// label or end marker counts as CutShort, while a missing start marker means that the text is not
// a save at all.
const DamagedCase DamagedCases[] = {
    {"CutAt5000", [](const std::string& good) { return good.substr(0, 5000); },
     SaveText::Problem::CutShort, "cut short"},
    {"CutBeforeItsChecksum",
     [](const std::string& good) { return Replace(good, "checksum:", "") ; },
     SaveText::Problem::CutShort, "cut short"},
    {"OneDataLetterChanged", OneDataLetterChanged, SaveText::Problem::Altered, "changed"},
    {"HeaderChanged", [](const std::string& good) { return Replace(good, "0.1.0", "0.1.1"); },
     SaveText::Problem::Altered, "checksum"},
    {"ChecksumChanged",
     [](const std::string& good) {
       std::string text = good;
       // "checksum: " has 10 characters including the space, so this is the first character of the
       // checksum itself.
       const std::size_t at = text.find("checksum: ") + 10;
       text[at] = text[at] == '0' ? '1' : '0';
       return text;
     },
     SaveText::Problem::Altered, "changed"},
    {"NoStartMarker",
     [](const std::string& good) { return Replace(good, SaveText::BeginMarker, ""); },
     SaveText::Problem::NotASave, "not a saved game"},
    {"NoEndMarker", [](const std::string& good) { return Replace(good, SaveText::EndMarker, ""); },
     SaveText::Problem::CutShort, "end is missing"},
    {"FutureFormat", [](const std::string& good) { return Replace(good, "format: 1", "format: 2"); },
     SaveText::Problem::NewerFormat, "newer version of the game (save format 2"},
    {"NotBase64",
     [](const std::string& good) {
       // Keeps the header up to "data:" and everything from "checksum:" on, and puts prose between
       // them. The frame stays whole, so the refusal has to come from characters that do not
       // belong to the encoding.
       const std::size_t from = good.find("data:") + 5;
       const std::size_t to = good.find("checksum:");
       return good.substr(0, from) + "\nWir haben Hunger!!! ~~~ {not base-anything} \n" +
              good.substr(to);
     },
     SaveText::Problem::NotEncoded, "not in the form"},
    {"PlainProse",
     [](const std::string&) { return std::string("I lost my phone, can you help me?"); },
     SaveText::Problem::NotASave, "not a saved game"},
    {"EmptyPaste", [](const std::string&) { return std::string(); }, SaveText::Problem::Empty,
     "empty"},
    {"OnlyWhitespace", [](const std::string&) { return std::string(" \r\n\t\n"); },
     SaveText::Problem::Empty, "empty"},
    {"FiftyMegabytes",
     [](const std::string& good) { return good + std::string(50 * 1024 * 1024, 'A'); },
     SaveText::Problem::TooLong, "far too long"},
};

class DamagedSaveTextTest : public testing::TestWithParam<DamagedCase> {};

TEST_P(DamagedSaveTextTest, IsRefusedWithItsOwnMessage) {
  const std::string good = SaveText::Write(LargeSave(), "0.1.0", "2026-12-24 06:50:00Z");
  // The case that cuts at 5000 characters would change nothing in a shorter text.
  ASSERT_GT(good.size(), 5000u);
  const auto read = SaveText::Read(GetParam().damage(good));
  // Points into `read`, which therefore has to be a named variable that lives as long as the
  // pointer is used.
  const auto* refusal = std::get_if<SaveText::Refusal>(&read);
  ASSERT_NE(refusal, nullptr) << "accepted";
  EXPECT_EQ(refusal->problem, GetParam().problem) << refusal->message;
  EXPECT_NE(refusal->message.find(GetParam().says), std::string::npos) << refusal->message;
}

// The function at the end names the tests after the cases instead of numbering them. GoogleTest
// accepts only unique names made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(SaveText, DamagedSaveTextTest, testing::ValuesIn(DamagedCases),
                         [](const testing::TestParamInfo<DamagedCase>& param) {
                           return std::string(param.param.name);
                         });

// Opened as binary so that line endings stay as stored. A file that cannot be opened gives an
// empty text, which Read refuses as Empty, so the test below still fails on the wrong problem.
std::string Fixture(const std::string& name) {
  std::ifstream in(std::string(TYCOON_SOURCE_DIR) + "/tests/savefile/fixtures/" + name,
                   std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// A few bytes of text that unpack to far more than any save: each is refused as too large while
// it unpacks, before it takes the memory (their time and memory: SaveTextBenchmark).
TEST(SaveTextTest, TextsThatExpandIntoHugeWorkAreRefusedAsTooLarge) {
  for (const char* name : {
           "bomb-huge-amount.save.txt",         // 156 bytes: a money of 33.5 million digits
           "bomb-many-entries.save.txt",        // 147 bytes: 11 million entries
           "bomb-one-key-many-times.save.txt",  // 158 bytes: one key 8 million times
       }) {
    SCOPED_TRACE(name);
    const std::string text = Fixture(name);
    // Keeps the fixtures small: the refusal must come from the unpacked size and not from the
    // length of the text, which is a different problem, TooLong.
    ASSERT_LT(text.size(), 200u);
    const auto read = SaveText::Read(text);
    const auto* refusal = std::get_if<SaveText::Refusal>(&read);
    ASSERT_NE(refusal, nullptr) << "accepted";
    EXPECT_EQ(refusal->problem, SaveText::Problem::TooLarge) << refusal->message;
    EXPECT_NE(refusal->message.find("Nothing was imported"), std::string::npos);
  }
}

// Writing and reading agree on every limit: what WriteReadable writes reads back, and what it
// refuses is what Read would refuse.
TEST(SaveTextTest, EachLimitHoldsOnBothSidesOfIt) {
  // Gives the entries different keys, K0, K1 and so on, so the number of entries is also the
  // number of keys.
  auto many = [](std::size_t count) {
    std::vector<Entry> entries;
    for (std::size_t i = 0; i < count; ++i) entries.push_back({"K" + std::to_string(i), 1});
    return entries;
  };
  struct Case {
    const char* what;
    std::vector<Entry> entries;
    bool fits;
  };
  const std::vector<Case> cases = {
      {"as many entries as may be", many(SaveText::MaxEntries), true},
      {"one entry more", many(SaveText::MaxEntries + 1), false},
      {"a key as long as may be", {{std::string(SaveText::MaxKeyLength, 'k'), 1}}, true},
      {"a key one longer", {{std::string(SaveText::MaxKeyLength + 1, 'k'), 1}}, false},
      {"a value as long as may be", {{"V", std::string(SaveText::MaxValueLength, 'v')}}, true},
      {"a value one longer", {{"V", std::string(SaveText::MaxValueLength + 1, 'v')}}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const auto written = SaveText::WriteReadable(c.entries, "0.1.0", "2026-12-24 06:50:00Z");
    // Write does not refuse anything, so it can produce a text beyond the limits. That tests
    // Read's own check, apart from the one in WriteReadable.
    const auto read = SaveText::Read(SaveText::Write(c.entries, "0.1.0", "2026-12-24 06:50:00Z"));
    EXPECT_EQ(std::holds_alternative<std::string>(written), c.fits);
    EXPECT_EQ(std::holds_alternative<SaveText::Contents>(read), c.fits);
    if (!c.fits) {
      EXPECT_EQ(std::get<SaveText::Refusal>(read).problem, SaveText::Problem::TooLarge);
      EXPECT_NE(std::get<SaveText::Refusal>(written).message.find("cannot be exported"),
                std::string::npos);
    }
  }
  // Values that do not compress, past the length of a text.
  std::vector<Entry> noise;
  std::mt19937 random(3);
  // Eight values of 700,000 random bytes make 5.6 million bytes that hardly shrink. The refusal
  // expected is about the length of the text, TooLong, and not about the contents, TooLarge.
  for (int i = 0; i < 8; ++i) {
    std::string value;
    for (int b = 0; b < 700'000; ++b) value += static_cast<char>(random());
    noise.push_back({"N" + std::to_string(i), value});
  }
  const auto written = SaveText::WriteReadable(noise, "0.1.0", "2026-12-24 06:50:00Z");
  ASSERT_TRUE(std::holds_alternative<SaveText::Refusal>(written));
  EXPECT_EQ(std::get<SaveText::Refusal>(written).problem, SaveText::Problem::TooLong);
}

// The decompressor must cope with arbitrary bytes: it gives a result within the limit or nothing,
// and it neither crashes nor grows past the limit.
TEST(ByteCompressorTest, AnyStreamDecompressesWithinItsLimitOrToNothing) {
  std::mt19937 random(11);
  const std::string sample = std::string(3000, 'k') + "LevelKey1LevelKey2LevelKey3";
  const std::string stream = ByteCompressor::Compress(sample);
  // The sample has 3000 + 27 = 3027 bytes. A limit of exactly 3027 is enough, and 3026 gives
  // nothing rather than a shortened result.
  EXPECT_EQ(ByteCompressor::Decompress(stream, sample.size()), sample);
  EXPECT_EQ(ByteCompressor::Decompress(stream, sample.size() - 1), std::nullopt);
  for (int round = 0; round < 2000; ++round) {
    std::string broken = stream;
    const int edits = 1 + static_cast<int>(random() % 4);
    for (int e = 0; e < edits; ++e) {
      // The random byte may equal the one it replaces, so a stream can come through a round
      // unchanged and still unpack.
      broken[random() % broken.size()] = static_cast<char>(random());
    }
    // Every third round also cuts the stream, to anything from no bytes up to one less than its
    // length.
    if (round % 3 == 0) broken.resize(random() % broken.size());
    const auto out = ByteCompressor::Decompress(broken, 10000);
    // Both outcomes are allowed, and the bytes are not compared: a damaged stream may unpack to
    // something else. Noticing that is the task of the checksum in the save text.
    if (out) {
      EXPECT_LE(out->size(), 10000u);
    }
  }
}

}  // namespace
}  // namespace tycoon
