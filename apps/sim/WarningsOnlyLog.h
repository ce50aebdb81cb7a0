#pragma once

#include <iostream>
#include <mutex>
#include <string_view>

#include "engine/Log.h"

namespace tycoon {

// The game's informational lines would drown the table; warnings and errors (a save that
// cannot be written, say) still reach standard error.
class WarningsOnlyLog final : public LogSink {
 public:
  void Write(LogLevel level, std::string_view line) override {
    if (level == LogLevel::Info) return;
    std::lock_guard lock(_mutex);
    std::cerr << ToString(level) << ": " << line << '\n';
  }

 private:
  std::mutex _mutex;
};

}  // namespace tycoon
