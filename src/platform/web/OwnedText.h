#pragma once

#include <cstdlib>
#include <memory>
#include <string>

namespace tycoon {

// A C string the page handed over (tycoonNewString allocates it in the wasm's memory), freed
// when dropped.
struct FreeText {
  void operator()(char* text) const { std::free(text); }
};
using OwnedText = std::unique_ptr<char, FreeText>;

// Its text, empty for none; freed either way.
inline std::string TakeText(char* text) {
  const OwnedText owned(text);
  return owned ? std::string(owned.get()) : std::string();
}

}  // namespace tycoon
