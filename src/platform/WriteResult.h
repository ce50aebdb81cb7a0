#pragma once

#include <optional>
#include <string>
#include <utility>

namespace tycoon {

// What a write to durable storage came to: written, or why not. It must be read: a write that
// failed has to be offered again, or nothing tells the player their progress is not kept.
//
//   if (WriteResult written = backend.WriteBatch(entries); !written) Report(written.Error());
class [[nodiscard]] WriteResult {
 public:
  static WriteResult Written() { return WriteResult(std::nullopt); }
  static WriteResult Failed(std::string reason) { return WriteResult(std::move(reason)); }

  bool Ok() const { return !_error.has_value(); }
  explicit operator bool() const { return Ok(); }
  // Why it failed; empty when written.
  const std::string& Error() const {
    static const std::string none;
    return _error ? *_error : none;
  }

 private:
  explicit WriteResult(std::optional<std::string> error) : _error(std::move(error)) {}
  std::optional<std::string> _error;
};

}  // namespace tycoon
