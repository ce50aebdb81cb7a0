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
//   game: 1.0.0
//   exported: 2026-12-24 06:50:00Z
//   entries: 412
//   data:
//   eJzT0yMAAGTvBe8...            (the entries, compressed, in base64 lines of 64)
//   checksum: 1a2b3c4d            (CRC-32 of everything above, whitespace aside)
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

  struct Contents {
    int format = Format;
    std::string gameVersion;
    std::string exportedAt;
    std::vector<StorageBackend::Entry> entries;  // by key
  };

  enum class Problem { Empty, TooLong, NotASave, CutShort, NewerFormat, NotEncoded, Altered };
  struct Refusal {
    Problem problem;
    std::string message;
  };

  static std::string Write(std::vector<StorageBackend::Entry> entries,
                           std::string_view gameVersion, std::string_view exportedAt);
  static std::variant<Contents, Refusal> Read(std::string_view text);
};

}  // namespace tycoon
