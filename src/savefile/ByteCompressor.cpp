/*
 * Folds repeated byte runs into back references and unfolds them again. Compress walks the input
 * with a hash table of the latest position recorded for a four-byte start, and emits the pending
 * literals together with the match that follows them. Decompress replays the stream into out,
 * checking counts and distances before it copies.
 */
#include "savefile/ByteCompressor.h"

#include <cstdint>
#include <cstring>
#include <vector>

#include "savefile/Varint.h"

namespace tycoon {
namespace {

constexpr std::size_t MinMatch = 4;
constexpr std::size_t HashBits = 14;

std::uint32_t HashAt(std::string_view bytes, std::size_t at) {
  std::uint32_t word;
  std::memcpy(&word, bytes.data() + at, sizeof word);
  return (word * 2654435761u) >> (32 - HashBits);
}

}  // namespace

std::string ByteCompressor::Compress(std::string_view bytes) {
  std::string out;
  std::vector<std::size_t> last(std::size_t{1} << HashBits, SIZE_MAX);
  std::size_t literalStart = 0;
  std::size_t at = 0;
  auto emit = [&](std::size_t matchLength, std::size_t distance) {
    Varint::Put(out, at - literalStart);
    out.append(bytes.substr(literalStart, at - literalStart));
    Varint::Put(out, matchLength);
    if (matchLength > 0) Varint::Put(out, distance);
  };
  while (at + MinMatch <= bytes.size()) {
    const std::uint32_t hash = HashAt(bytes, at);
    const std::size_t candidate = last[hash];
    last[hash] = at;
    // Different bytes can share a hash, so the four bytes are compared before the match is used.
    if (candidate != SIZE_MAX &&
        std::memcmp(bytes.data() + candidate, bytes.data() + at, MinMatch) == 0) {
      std::size_t length = MinMatch;
      // The source may run on past at: in "aaaaaaaa" position 1 matches position 0 with length 7
      // and distance 1.
      while (at + length < bytes.size() && bytes[candidate + length] == bytes[at + length]) {
        ++length;
      }
      emit(length, at - candidate);
      at += length;
      literalStart = at;
    } else {
      ++at;
    }
  }
  // The bytes since the last match, possibly none, go out as the closing literals with a match
  // length of 0.
  at = bytes.size();
  emit(0, 0);
  return out;
}

std::optional<std::string> ByteCompressor::Decompress(std::string_view stream,
                                                      std::size_t maxSize, bool* tooLarge) {
  if (tooLarge) *tooLarge = false;
  auto overLimit = [&] {
    if (tooLarge) *tooLarge = true;
    return std::nullopt;
  };
  std::string out;
  std::size_t at = 0;
  while (true) {
    const auto literals = Varint::Get(stream, at);
    if (!literals || *literals > stream.size() - at) return std::nullopt;
    if (out.size() + *literals > maxSize) return overLimit();
    out.append(stream.substr(at, static_cast<std::size_t>(*literals)));
    at += static_cast<std::size_t>(*literals);
    const auto length = Varint::Get(stream, at);
    if (!length) return std::nullopt;
    if (*length == 0) break;
    const auto distance = Varint::Get(stream, at);
    if (!distance || *distance == 0 || *distance > out.size()) return std::nullopt;
    // Written as a subtraction because length comes from the stream, and a huge one could wrap a
    // sum.
    if (*length > maxSize - out.size()) return overLimit();
    // Byte by byte: a match may overlap what it copies (a run of one repeated byte).
    const std::size_t from = out.size() - static_cast<std::size_t>(*distance);
    for (std::size_t i = 0; i < *length; ++i) out += out[from + i];
  }
  // Bytes after the closing zero length make the stream broken.
  if (at != stream.size()) return std::nullopt;
  return out;
}

}  // namespace tycoon
