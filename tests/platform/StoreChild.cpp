#include "platform/StoreChild.h"

#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <string>

#include "platform/native/SqliteKeyValueStore.h"

namespace tycoon {
namespace {

void WriteOut(const std::string& text) {
  // One write per line: a line never arrives torn, even when the child is killed.
  if (write(STDOUT_FILENO, text.data(), text.size()) < 0) std::_Exit(3);
}

int RunReader(const char* path) {
  SqliteKeyValueStore store(path);
  WriteOut("Int=" + std::to_string(store.GetInt("Int", -1)) + "\n");
  WriteOut("Text=" + store.GetString("Text", "<missing>") + "\n");
  WriteOut(std::string("Has=") + (store.HasKey("Text") ? "1" : "0") + "\n");
  return 0;
}

int RunWriter(const char* path) {
  SqliteStorageBackend::Options options;
  if (const char* ms = std::getenv("TYCOON_STORE_CHECKPOINT_MS")) {
    options.checkpointInterval = std::chrono::milliseconds{std::atoi(ms)};
  }
  SqliteKeyValueStore store(path, options);
  // Bounded, should the parent never kill it.
  for (std::int32_t frame = store.GetInt(StoreChild::FrameKey, 0) + 1; frame < 10'000'000;
       ++frame) {
    store.SetInt(StoreChild::FrameKey, frame);
    for (int i = 0; i < StoreChild::KeysPerFrame; ++i) {
      store.SetInt(StoreChild::IntKey(i), StoreChild::IntFor(frame, i));
      store.SetString(StoreChild::TextKey(i), StoreChild::TextFor(frame, i));
    }
    store.Commit();
    if (store.IsFailingToSave()) return 2;
    WriteOut(std::to_string(frame) + "\n");
  }
  return 0;
}

// The child modes start before the tests would: a test program run with TYCOON_STORE_CHILD set
// does its child's work and exits.
[[maybe_unused]] const bool childModeDone = [] {
  const char* mode = std::getenv("TYCOON_STORE_CHILD");
  const char* path = std::getenv("TYCOON_STORE_PATH");
  if (mode == nullptr || path == nullptr) return false;
  const std::string m = mode;
  std::exit(m == "read" ? RunReader(path) : m == "write" ? RunWriter(path) : 4);
}();

}  // namespace
}  // namespace tycoon
