/*
 * Collects log lines in memory so that a test can inspect them afterwards. The constructor swaps
 * the object in as the sink and keeps the one it displaced, which the destructor puts back, so
 * nested instances must end in reverse order. One mutex guards the lines for writers and readers,
 * and the readers return copies that later logging doesn't change.
 */
#pragma once

#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Log.h"

namespace tycoon {

// Installs itself as the log sink for its lifetime and keeps every line.
class CapturingLog final : public LogSink {
 public:
  struct Line {
    LogLevel level;
    std::string text;
  };

  CapturingLog() : _previous(Log::SetSink(this)) {}
  ~CapturingLog() override { Log::SetSink(_previous); }
  CapturingLog(const CapturingLog&) = delete;
  CapturingLog& operator=(const CapturingLog&) = delete;

  void Write(LogLevel level, std::string_view line) override {
    std::lock_guard lock(_mutex);
    _lines.push_back(Line{level, std::string(line)});
  }

  std::vector<Line> Lines() const {
    std::lock_guard lock(_mutex);
    return _lines;
  }
  std::vector<std::string> Texts(LogLevel level) const {
    std::lock_guard lock(_mutex);
    std::vector<std::string> texts;
    for (const auto& line : _lines) {
      if (line.level == level) texts.push_back(line.text);
    }
    return texts;
  }
  // How many lines of any level contain the text.
  std::size_t Count(std::string_view text) const {
    std::lock_guard lock(_mutex);
    std::size_t n = 0;
    // A line counts once however often it holds the text, and an empty text matches every line.
    for (const auto& line : _lines) n += line.text.find(text) != std::string::npos ? 1 : 0;
    return n;
  }
  void Clear() {
    std::lock_guard lock(_mutex);
    _lines.clear();
  }

 private:
  mutable std::mutex _mutex;
  std::vector<Line> _lines;
  // Declared last because its initializer installs this object as the sink, and the mutex and the
  // lines must exist by then.
  LogSink* _previous;
};

}  // namespace tycoon
