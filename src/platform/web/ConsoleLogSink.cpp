/*
 * Forwards log lines to the browser console, choosing the console method by level.
 */
#include "platform/web/ConsoleLogSink.h"

#include <emscripten.h>

#include <string>

namespace {

EM_JS(void, tycoon_console_write, (int level, const char* line), {
  const text = UTF8ToString(line);
  if (level === 2) console.error(text);
  else if (level === 1) console.warn(text);
  else console.info(text);
});

}  // namespace

namespace tycoon {

void ConsoleLogSink::Write(LogLevel level, std::string_view line) {
  // The view need not end in a null character, which UTF8ToString relies on, so it is copied.
  const std::string text(line);
  tycoon_console_write(level == LogLevel::Error ? 2 : level == LogLevel::Warning ? 1 : 0,
                       text.c_str());
}

}  // namespace tycoon
