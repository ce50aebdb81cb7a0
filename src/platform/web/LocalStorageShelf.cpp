/*
 * Reads and writes single named texts in the page's storage under the key prefix plus name; a null
 * pointer from JavaScript stands for no text on a read and for success on a write.
 */
#include "platform/web/LocalStorageShelf.h"

#include <emscripten.h>

#include "platform/web/OwnedText.h"

namespace {

EM_JS(char*, tycoon_shelf_read, (const char* key), {
  const text = Module.host.storage.readText(UTF8ToString(key));
  return text === null ? 0 : tycoonNewString(text);
});

// Returns null, or the browser's reason.
EM_JS(char*, tycoon_shelf_write, (const char* key, const char* text), {
  const error = Module.host.storage.writeText(UTF8ToString(key), UTF8ToString(text));
  return error === null ? 0 : tycoonNewString(error);
});

}  // namespace

namespace tycoon {

std::optional<std::string> LocalStorageShelf::Read(std::string_view name) const {
  const std::string key = _prefix + std::string(name);
  const OwnedText text(tycoon_shelf_read(key.c_str()));
  // An empty text is not null on the page's side, so it does not end up here as a missing one.
  if (!text) return std::nullopt;
  return std::string(text.get());
}

WriteResult LocalStorageShelf::Write(std::string_view name, std::string_view text) {
  const std::string key = _prefix + std::string(name);
  // The view need not end in a zero, which UTF8ToString reads up to, so it is copied; the
  // temporary lives until the call returns.
  const OwnedText failure(tycoon_shelf_write(key.c_str(), std::string(text).c_str()));
  if (failure) return WriteResult::Failed(failure.get());
  return WriteResult::Written();
}

}  // namespace tycoon
