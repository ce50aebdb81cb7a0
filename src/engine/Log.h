#pragma once

#include <string>
#include <string_view>

namespace tycoon {

enum class LogLevel { Info, Warning, Error };

class LogSink {
 public:
  virtual ~LogSink() = default;
  // May be called from any thread (SDK callbacks log too).
  virtual void Write(LogLevel level, std::string_view line) = 0;
};

// The diagnostic log. Lines go to the installed sink, standard error by default.
class Log {
 public:
  static void Info(std::string_view line) { Write(LogLevel::Info, line); }
  static void Warning(std::string_view line) { Write(LogLevel::Warning, line); }
  static void Error(std::string_view line) { Write(LogLevel::Error, line); }
  static void Write(LogLevel level, std::string_view line);

  // Installs a sink (nullptr restores the default) and returns the previous one.
  static LogSink* SetSink(LogSink* sink);
  static LogSink& DefaultSink();
  static LogSink& NullSink();
};

std::string_view ToString(LogLevel level);

}  // namespace tycoon
