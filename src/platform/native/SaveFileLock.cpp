#include "platform/native/SaveFileLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace tycoon {

std::filesystem::path SaveFileLock::PathFor(const std::filesystem::path& save) {
  std::filesystem::path lock = save;
  lock += "-lock";
  return lock;
}

SaveFileLock::SaveFileLock(const std::filesystem::path& save, bool create) {
  // flock, not fcntl: closing any other descriptor of the file (SQLite's own) keeps it.
  _fd = ::open(PathFor(save).c_str(), O_RDWR | O_CLOEXEC | (create ? O_CREAT : 0), 0644);
  if (_fd < 0) {
    _held = true;
    return;
  }
  _held = ::flock(_fd, LOCK_EX | LOCK_NB) == 0;
  if (!_held) {
    ::close(_fd);
    _fd = -1;
  }
}

SaveFileLock::~SaveFileLock() {
  if (_fd >= 0) ::close(_fd);
}

}  // namespace tycoon
