#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace tycoon {

// The localised string service: an asynchronous lookup of a key in a named table of the current
// locale. In the browser the tables arrive by fetch some time after the game starts; natively
// they are read before it.
class StringTables {
 public:
  using Done = std::function<void(const std::string& text)>;

  virtual ~StringTables() = default;

  // Calls done exactly once, on the main thread, with the text: before Lookup returns when the
  // table is loaded, else when it arrives. Lookups complete in the order they were asked and are
  // never cancelled. A key the table lacks gives the key itself.
  virtual void Lookup(std::string_view table, std::string_view key, Done done) = 0;
};

}  // namespace tycoon
