#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace tycoon {

// A small LZ77 coder for save texts: a saved game repeats its key names (LevelKey1, LevelKey2,
// ...) and digits, which it folds into back references. Nothing about it is tuned for speed; it
// is robust: any input decompresses to nothing rather than reading or writing out of bounds.
//
// The stream is a series of (literal count, literals, match length, match distance), the
// counts as base-128 varints; a match length of 0 ends the stream.
class ByteCompressor {
 public:
  static std::string Compress(std::string_view bytes);
  // Nothing when the stream is broken or would grow beyond maxSize; `tooLarge`, when given, says
  // which. It stops at the limit, before taking the memory.
  static std::optional<std::string> Decompress(std::string_view stream, std::size_t maxSize,
                                               bool* tooLarge = nullptr);
};

}  // namespace tycoon
