// SaveText::Read on arbitrary text: it either refuses with a message or gives entries within
// every limit, in key order, that write back to a text reading the same; never a crash, never
// more memory than the limits allow.

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <variant>

#include "savefile/SaveText.h"

using tycoon::SaveText;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const auto read = SaveText::Read(text);
  if (const auto* refusal = std::get_if<SaveText::Refusal>(&read)) {
    if (refusal->message.empty()) __builtin_trap();
    return 0;
  }
  const auto& contents = std::get<SaveText::Contents>(read);
  if (contents.entries.size() > SaveText::MaxEntries) __builtin_trap();
  for (std::size_t i = 0; i < contents.entries.size(); ++i) {
    const auto& entry = contents.entries[i];
    if (entry.key.size() > SaveText::MaxKeyLength) __builtin_trap();
    if (i > 0 && !(contents.entries[i - 1].key < entry.key)) __builtin_trap();
    if (const auto* value = std::get_if<std::string>(&entry.value)) {
      if (value->size() > SaveText::MaxValueLength) __builtin_trap();
    }
  }
  const auto again = SaveText::Read(SaveText::Write(contents.entries, contents.gameVersion,
                                                    contents.exportedAt));
  const auto* back = std::get_if<SaveText::Contents>(&again);
  if (back == nullptr || back->entries.size() != contents.entries.size()) __builtin_trap();
  for (std::size_t i = 0; i < back->entries.size(); ++i) {
    if (back->entries[i].key != contents.entries[i].key ||
        back->entries[i].value != contents.entries[i].value) {
      __builtin_trap();
    }
  }
  return 0;
}
