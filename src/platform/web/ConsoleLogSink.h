#pragma once

#include "engine/Log.h"

namespace tycoon {

// The diagnostic log in the browser: the console, at the matching level.
class ConsoleLogSink final : public LogSink {
 public:
  void Write(LogLevel level, std::string_view line) override;
};

}  // namespace tycoon
