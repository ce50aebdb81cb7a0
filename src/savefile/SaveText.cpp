/*
 * Turns a list of saved entries into a labelled text block and back. Write sorts the entries,
 * packs them into bytes, compresses and base64-encodes them, and adds a checksum over the header
 * values and data. Read finds the markers and labels, then undoes those steps in reverse, checking
 * the format number and checksum before it decompresses anything. A failed check ends Read with a
 * Refusal, so a caller gets either whole Contents or a reason, not part of a save. WriteReadable
 * joins the two by reading back what it wrote.
 */
#include "savefile/SaveText.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <optional>

#include <boost/crc.hpp>

#include "savefile/Base64.h"
#include "savefile/ByteCompressor.h"
#include "savefile/Varint.h"

namespace tycoon {
namespace {

// The CRC-32 of zip and PNG: it catches every change of one character and every cut a pasted
// text can suffer; it does not keep anybody from editing a save on purpose.
std::uint32_t Crc32(std::string_view bytes) {
  boost::crc_32_type crc;
  crc.process_bytes(bytes.data(), bytes.size());
  return crc.checksum();
}

using Entry = StorageBackend::Entry;

constexpr std::size_t LineLength = 64;
// Write prints the labels in this order, Read searches for them in it, and both use the indexes 0
// to 5 directly, so a reordering must change all three. Base64 has no colon, so no label can turn
// up inside the data.
constexpr std::array<std::string_view, 6> Labels = {"format:",  "game:", "exported:",
                                                    "entries:", "data:", "checksum:"};

bool IsSpace(char c) { return c == ' ' || c == '\n' || c == '\r' || c == '\t'; }

std::string_view Trim(std::string_view text) {
  while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
  return text;
}

// Joins the data lines again before the checksum is taken, so a different line wrapping does not
// change the result.
std::string WithoutSpace(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    if (!IsSpace(c)) out += c;
  }
  return out;
}

// A header value is one line of printable ASCII.
std::string HeaderValue(std::string_view text) {
  std::string out;
  for (char c : text) {
    if (c >= 0x20 && c < 0x7f) out += c;
  }
  // Read trims the values it finds. An outer space kept here would enter the checksum in Write but
  // not in Read, and the text would be refused.
  return std::string(Trim(out));
}

std::optional<std::string_view> GetBytes(std::string_view in, std::size_t& at) {
  const auto size = Varint::Get(in, at);
  // The size is compared with what is left rather than added to at, where a huge size could wrap
  // round.
  if (!size || *size > in.size() - at) return std::nullopt;
  const std::string_view bytes = in.substr(at, static_cast<std::size_t>(*size));
  at += bytes.size();
  return bytes;
}

// Each entry: 'i' key value (zigzag varint) or 't' key text, key and text with their lengths.
std::string PackEntries(const std::vector<Entry>& entries) {
  std::string out;
  for (const Entry& entry : entries) {
    if (const auto* number = std::get_if<std::int32_t>(&entry.value)) {
      out += 'i';
      Varint::Put(out, entry.key.size());
      out += entry.key;
      const auto n = static_cast<std::int64_t>(*number);
      // Zigzag keeps small negative numbers short: 3 becomes 6 and -3 becomes 5. The lowest 32-bit
      // value becomes 0xFFFFFFFF, the largest that UnpackEntries accepts.
      Varint::Put(out, static_cast<std::uint64_t>((n << 1) ^ (n >> 63)));
    } else {
      const auto& text = std::get<std::string>(entry.value);
      out += 't';
      Varint::Put(out, entry.key.size());
      out += entry.key;
      Varint::Put(out, text.size());
      out += text;
    }
  }
  return out;
}

enum class Unpacked { Whole, Broken, TooLarge };

// The entries in key order, at most `count` of them, each key and value within its limit; the
// limits are checked as each entry is read, before it takes any memory.
Unpacked UnpackEntries(std::string_view in, std::size_t count, std::vector<Entry>& entries) {
  std::size_t at = 0;
  while (at < in.size()) {
    if (entries.size() == count) return Unpacked::Broken;  // more than the header says
    const char kind = in[at++];
    const auto key = GetBytes(in, at);
    if (!key) return Unpacked::Broken;
    if (key->size() > SaveText::MaxKeyLength) return Unpacked::TooLarge;
    // Written in key order, each key once: a key twice would read as whichever came last.
    if (!entries.empty() && !(entries.back().key < *key)) return Unpacked::Broken;
    if (kind == 'i') {
      const auto zigzag = Varint::Get(in, at);
      if (!zigzag || *zigzag > 0xFFFFFFFFu) return Unpacked::Broken;
      // The low bit holds the sign: 5 gives 2 ^ -1 = -3, and 6 gives 3 ^ 0 = 3.
      const auto n = static_cast<std::int64_t>(*zigzag >> 1) ^ -static_cast<std::int64_t>(*zigzag & 1);
      entries.push_back({std::string(*key), static_cast<std::int32_t>(n)});
    } else if (kind == 't') {
      const auto text = GetBytes(in, at);
      if (!text) return Unpacked::Broken;
      if (text->size() > SaveText::MaxValueLength) return Unpacked::TooLarge;
      entries.push_back({std::string(*key), std::string(*text)});
    } else {
      return Unpacked::Broken;
    }
  }
  // Fewer entries than the header says is as broken as more.
  return entries.size() == count ? Unpacked::Whole : Unpacked::Broken;
}

SaveText::Refusal TooLarge() {
  return SaveText::Refusal{
      SaveText::Problem::TooLarge,
      "This saved game holds far more than a saved game of this game can (more than " +
          std::to_string(SaveText::MaxEntries) + " values, or a value longer than " +
          std::to_string(SaveText::MaxValueLength / 1024) + " KB). Nothing was imported."};
}

std::string Canonical(std::string_view format, std::string_view game, std::string_view exported,
                      std::string_view count, std::string_view data) {
  // The checksum covers this form, not the printed one: no space after a label and the data on one
  // line, as in "format:1". Write and Read both build it here, so a change to it makes existing
  // saves fail their check.
  std::string text;
  for (auto [label, value] : {std::pair{Labels[0], format}, std::pair{Labels[1], game},
                              std::pair{Labels[2], exported}, std::pair{Labels[3], count},
                              std::pair{Labels[4], data}}) {
    text.append(label).append(value) += '\n';
  }
  return text;
}

std::string Hex(std::uint32_t value) {
  // Eight digits and the closing null. Read compares the checksum as text, so the leading zeros
  // and lower case matter.
  char text[9];
  std::snprintf(text, sizeof text, "%08x", value);
  return text;
}

SaveText::Refusal Refuse(SaveText::Problem problem, std::string message) {
  return SaveText::Refusal{problem, std::move(message)};
}

// Also the answer for damage found outside the checksum test: a missing label, an unreadable
// format or count, or entries that do not unpack.
SaveText::Refusal Changed() {
  return Refuse(SaveText::Problem::Altered,
                "This saved game was changed after it was made (its checksum does not match), so "
                "it cannot be trusted. Nothing was imported.");
}

}  // namespace

std::string SaveText::Write(std::vector<Entry> entries, std::string_view gameVersion,
                            std::string_view exportedAt) {
  // UnpackEntries refuses keys that do not strictly rise, so the order is part of the format.
  // Sorting does not remove a repeated key; such a list gives a text that Read refuses.
  std::sort(entries.begin(), entries.end(),
            [](const Entry& a, const Entry& b) { return a.key < b.key; });
  // With no entries the compressor still writes its two closing zeros, so the data is "AAA=" and
  // reads back as an empty list.
  const std::string data = Base64::Encode(ByteCompressor::Compress(PackEntries(entries)));
  const std::string format = std::to_string(Format);
  const std::string game = HeaderValue(gameVersion);
  const std::string exported = HeaderValue(exportedAt);
  const std::string count = std::to_string(entries.size());
  const std::uint32_t checksum = Crc32(Canonical(format, game, exported, count, data));

  std::string text;
  text.append(BeginMarker) += '\n';
  text.append(Labels[0]).append(" ").append(format) += '\n';
  text.append(Labels[1]).append(" ").append(game) += '\n';
  text.append(Labels[2]).append(" ").append(exported) += '\n';
  text.append(Labels[3]).append(" ").append(count) += '\n';
  text.append(Labels[4]) += '\n';
  // The last line may be shorter: 152 characters make lines of 64, 64 and 24.
  for (std::size_t i = 0; i < data.size(); i += LineLength) {
    text.append(data.substr(i, LineLength)) += '\n';
  }
  text.append(Labels[5]).append(" ").append(Hex(checksum)) += '\n';
  text.append(EndMarker) += '\n';
  return text;
}

std::variant<SaveText::Contents, SaveText::Refusal> SaveText::Read(std::string_view text) {
  // Checked first, so an oversized text is turned away before it is searched or copied.
  if (text.size() > MaxTextSize) {
    return Refuse(Problem::TooLong, "This text is far too long to be a saved game (" +
                                        std::to_string(text.size() / (1024 * 1024)) +
                                        " MB; a save is a few kilobytes).");
  }
  if (Trim(text).empty()) return Refuse(Problem::Empty, "There is nothing to import: the text is empty.");
  const std::size_t begin = text.find(BeginMarker);
  if (begin == std::string_view::npos) {
    return Refuse(Problem::NotASave,
                  "This text is not a saved game of this game: its first line, " +
                      std::string(BeginMarker) + ", is missing.");
  }
  // The end marker is looked for only after the first begin marker, so one in the text before it
  // does not count.
  const std::size_t bodyStart = begin + BeginMarker.size();
  const std::size_t end = text.find(EndMarker, bodyStart);
  const std::string cutShort =
      "This saved game is cut short: its end is missing. Copy the whole text, from " +
      std::string(BeginMarker) + " to " + std::string(EndMarker) + ".";
  if (end == std::string_view::npos) return Refuse(Problem::CutShort, cutShort);
  // A mail reply quotes every line ("> ", "> > "); a sound save never starts a line with '>'.
  std::string unquoted;
  bool lineStart = true;
  for (const char c : text.substr(bodyStart, end - bodyStart)) {
    // lineStart stays true while quote marks and blanks are skipped, so "> > data:" loses its
    // whole prefix. A '>' further along a line is kept.
    if (lineStart && (c == '>' || c == ' ' || c == '\t')) continue;
    lineStart = c == '\n' || c == '\r';
    unquoted += c;
  }
  const std::string_view body = unquoted;

  // Each label in its order; a value runs to the next label.
  std::array<std::size_t, Labels.size()> at{};
  std::size_t from = 0;
  for (std::size_t i = 0; i < Labels.size(); ++i) {
    // Each search starts after the label before it, so labels out of order count as missing.
    at[i] = body.find(Labels[i], from);
    if (at[i] == std::string_view::npos) {
      // Only the last label missing looks like a lost end; an earlier one missing means the text
      // was altered.
      return i == Labels.size() - 1 ? Refuse(Problem::CutShort, cutShort) : Changed();
    }
    from = at[i] + Labels[i].size();
  }
  auto value = [&](std::size_t i) {
    const std::size_t start = at[i] + Labels[i].size();
    const std::size_t stop = i + 1 < Labels.size() ? at[i + 1] : body.size();
    return Trim(body.substr(start, stop - start));
  };
  const std::string_view format = value(0);
  int formatNumber = 0;
  const auto parsed = std::from_chars(format.data(), format.data() + format.size(), formatNumber);
  // The whole value must be a number from 1 up: "1x" stops before its end, and "0" is too low.
  if (parsed.ec != std::errc() || parsed.ptr != format.data() + format.size() || formatNumber < 1) {
    return Changed();
  }
  // Tested before the data and checksum, so a newer save is reported as newer even if its other
  // parts would not pass here.
  if (formatNumber > Format) {
    return Refuse(Problem::NewerFormat,
                  "This saved game was made by a newer version of the game (save format " +
                      std::to_string(formatNumber) + "; this version reads format " +
                      std::to_string(Format) + "). Update the game, then import it again.");
  }
  const std::string data = WithoutSpace(value(4));
  // Decoded before the checksum is compared, so that a stray '*' is reported as NotEncoded. A
  // letter swapped for another still decodes and is caught by the checksum as Altered.
  const auto packed = Base64::Decode(data);
  if (!packed) {
    return Refuse(Problem::NotEncoded,
                  "The data of this saved game is not in the form a save is written in: it holds "
                  "characters that a save never has. Nothing was imported.");
  }
  const std::string_view count = value(3);
  if (Hex(Crc32(Canonical(format, value(1), value(2), count, data))) != value(5)) {
    return Changed();
  }
  std::size_t countNumber = 0;
  const auto counted = std::from_chars(count.data(), count.data() + count.size(), countNumber);
  if (counted.ec == std::errc::result_out_of_range) return TooLarge();
  // Only the form Write gives is accepted: "007" parses as 7 but does not print back the same.
  if (counted.ec != std::errc() || counted.ptr != count.data() + count.size() ||
      std::to_string(countNumber) != count) {
    return Changed();
  }
  // Refused here, before the data is decompressed.
  if (countNumber > MaxEntries) return TooLarge();
  // The stream stops growing at the limit; the entries stop at their count.
  bool tooLarge = false;
  const auto unpacked = ByteCompressor::Decompress(*packed, MaxUnpackedSize, &tooLarge);
  // The flag tells a stream that hit the size limit from one that is malformed; both come back as
  // nullopt.
  if (!unpacked) return tooLarge ? TooLarge() : Changed();
  std::vector<Entry> entries;
  switch (UnpackEntries(*unpacked, countNumber, entries)) {
    case Unpacked::Whole:
      break;
    case Unpacked::TooLarge:
      return TooLarge();
    case Unpacked::Broken:
      return Changed();
  }

  Contents contents;
  contents.format = formatNumber;
  contents.gameVersion = std::string(value(1));
  contents.exportedAt = std::string(value(2));
  contents.entries = std::move(entries);
  return contents;
}

std::variant<std::string, SaveText::Refusal> SaveText::WriteReadable(
    std::vector<Entry> entries, std::string_view gameVersion, std::string_view exportedAt) {
  std::string text = Write(std::move(entries), gameVersion, exportedAt);
  // The full read-back applies the same limits as an import, and also catches repeated keys, which
  // Write lets through.
  auto read = Read(text);
  if (auto* refusal = std::get_if<Refusal>(&read)) {
    // Both size problems get one message about exporting, because Read's own wording speaks of an
    // import. Any other refusal is quoted inside the new message, and the problem code stays as
    // Read set it.
    const bool large = refusal->problem == Problem::TooLarge || refusal->problem == Problem::TooLong;
    refusal->message =
        large ? "This game holds more than a saved game can carry (at most " +
                    std::to_string(MaxEntries) + " values of at most " +
                    std::to_string(MaxValueLength / 1024) + " KB, in a text of at most " +
                    std::to_string(MaxTextSize / (1024 * 1024)) +
                    " MB), so it cannot be exported. Nothing was written."
              : "This game could not be written as a saved game that reads back (" +
                    refusal->message + "). Nothing was written.";
    return std::move(*refusal);
  }
  return text;
}

}  // namespace tycoon
