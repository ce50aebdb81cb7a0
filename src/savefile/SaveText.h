#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/StorageBackend.h"

namespace tycoon {

// A whole saved game as one plain ASCII text that checks itself, to move a game between browsers
// and machines by the clipboard or a file:
//
//   TYCOON-SAVE-BEGIN
//   format: 1
//   game: 0.1.0
//   exported: 2026-12-24 07:01:02Z
//   entries: 336
//   data:
//   EWkMRHVyYXRpb25LZXkxAGkNDA8C...  (the entries, compressed, in base64 lines of 64)
//   checksum: 80303930               (CRC-32 of everything above, whitespace aside)
//   TYCOON-SAVE-END
//
// Reading skips whatever a chat or a mail put around it and any re-wrapping of the lines, and
// refuses, with a message a player understands, a text that is empty, far too long, not a save,
// cut short, from a newer version or changed.
class SaveText {
 public:
  static constexpr int Format = 1;
  static constexpr std::string_view BeginMarker = "TYCOON-SAVE-BEGIN";
  static constexpr std::string_view EndMarker = "TYCOON-SAVE-END";
  // Far above any save (a full game is a few kilobytes), far below what would hurt to read.
  static constexpr std::size_t MaxTextSize = 4 * 1024 * 1024;
  // What the entries may come to once unpacked, checked while they are unpacked: a few bytes of
  // text can stand for gigabytes. A game has some 450 entries of at most a few thousand bytes;
  // the simulator's saves carry their own bookkeeping beside it.
  static constexpr std::size_t MaxEntries = 50'000;
  static constexpr std::size_t MaxKeyLength = 256;
  static constexpr std::size_t MaxValueLength = 1024 * 1024;
  static constexpr std::size_t MaxUnpackedSize = 8 * 1024 * 1024;

  struct Contents {
    int format = Format;
    std::string gameVersion;
    std::string exportedAt;
    std::vector<StorageBackend::Entry> entries;  // by key
  };

  enum class Problem { Empty, TooLong, NotASave, CutShort, NewerFormat, NotEncoded, Altered, TooLarge };
  struct Refusal {
    Problem problem;
    std::string message;
  };

  static std::string Write(std::vector<StorageBackend::Entry> entries,
                           std::string_view gameVersion, std::string_view exportedAt);
  // Write, refused with the reason Read would give when the text would not read back (more
  // entries, a longer key or value, or a longer text than a save may have): an export never
  // makes a text that its own check refuses.
  static std::variant<std::string, Refusal> WriteReadable(std::vector<StorageBackend::Entry> entries,
                                                          std::string_view gameVersion,
                                                          std::string_view exportedAt);
  static std::variant<Contents, Refusal> Read(std::string_view text);
};

}  // namespace tycoon
