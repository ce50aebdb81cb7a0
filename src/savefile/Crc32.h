#pragma once

#include <cstdint>
#include <string_view>

namespace tycoon {

// The CRC-32 of zip and PNG: it catches every change of one character and every cut a pasted
// text can suffer; it does not keep anybody from editing a save on purpose.
class Crc32 {
 public:
  static std::uint32_t Of(std::string_view bytes);
};

}  // namespace tycoon
