#pragma once

#include <filesystem>

namespace tycoon {

// Says "a game has this save open": an advisory lock on a file beside the save (SAVE-lock),
// held for as long as this object lives. The save tool asks for it before it touches a save, so
// that it never replaces a game that a running program would then write over. The lock goes
// when the program ends, however it ends; the file may stay, empty.
class SaveFileLock {
 public:
  // Tries once, without waiting. Without `create` a missing lock file counts as free (no game
  // has run on the save since it was made), and nothing is written beside the save.
  explicit SaveFileLock(const std::filesystem::path& save, bool create = true);
  ~SaveFileLock();
  SaveFileLock(const SaveFileLock&) = delete;
  SaveFileLock& operator=(const SaveFileLock&) = delete;

  // False when another program (or another object of this one) holds it. A lock file that
  // cannot be made at all (a read-only folder) counts as free: nothing else can lock it either.
  bool Held() const { return _held; }

  static std::filesystem::path PathFor(const std::filesystem::path& save);

 private:
  int _fd = -1;
  bool _held = false;
};

}  // namespace tycoon
