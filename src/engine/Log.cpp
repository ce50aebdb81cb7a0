/*
 * Sends each log line to one process-wide sink held in an atomic pointer, so that writing and
 * swapping sinks need no lock here. The pointer and both built-in sinks are function-local
 * statics, made on first use, so logging already works while other globals are being constructed.
 */
#include "engine/Log.h"

#include <atomic>
#include <cstdio>
#include <mutex>

namespace tycoon {
namespace {

class StandardErrorSink final : public LogSink {
 public:
  void Write(LogLevel level, std::string_view line) override {
    std::lock_guard lock(_mutex);
    // A string_view need not end in a null character, so both lengths are passed as precisions.
    std::fprintf(stderr, "[%.*s] %.*s\n", static_cast<int>(ToString(level).size()),
                 ToString(level).data(), static_cast<int>(line.size()), line.data());
  }

 private:
  std::mutex _mutex;
};

class DiscardingSink final : public LogSink {
 public:
  void Write(LogLevel, std::string_view) override {}
};

std::atomic<LogSink*>& CurrentSink() {
  static std::atomic<LogSink*> sink{&Log::DefaultSink()};
  return sink;
}

}  // namespace

void Log::Write(LogLevel level, std::string_view line) { CurrentSink().load()->Write(level, line); }

// Another thread may have loaded the old sink just before the exchange, so a replaced sink must
// outlive such calls.
LogSink* Log::SetSink(LogSink* sink) { return CurrentSink().exchange(sink ? sink : &DefaultSink()); }

LogSink& Log::DefaultSink() {
  static StandardErrorSink sink;
  return sink;
}

LogSink& Log::NullSink() {
  static DiscardingSink sink;
  return sink;
}

std::string_view ToString(LogLevel level) {
  switch (level) {
    case LogLevel::Info: return "info";
    case LogLevel::Warning: return "warning";
    case LogLevel::Error: return "error";
  }
  return "info";
}

}  // namespace tycoon
