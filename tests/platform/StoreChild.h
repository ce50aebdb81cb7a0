#pragma once

#include <cstdint>
#include <string>

namespace tycoon {

// What the child modes of this test program do (StoreChild.cpp). Set TYCOON_STORE_CHILD to
// "read" or "write" and TYCOON_STORE_PATH to the save file.
//  read:  prints Int=<"Int">, Text=<"Text">, Has=<has "Text"> as lines, then exits.
//  write: frame after frame writes the frame's values (below) and commits, then prints the
//         frame number as a line; never stops on its own. TYCOON_STORE_CHECKPOINT_MS sets the
//         checkpoint interval.
struct StoreChild {
  static constexpr int KeysPerFrame = 16;
  static constexpr const char* FrameKey = "Frame";

  static std::string IntKey(int i) { return "Count" + std::to_string(i); }
  static std::string TextKey(int i) { return "Text" + std::to_string(i); }
  // Texts of varied length so that each frame touches a varied number of pages.
  static std::string TextFor(std::int32_t frame, int i) {
    const std::string unit = std::to_string(frame) + "/" + std::to_string(i) + ";";
    std::string text;
    const int repeats = 1 + (frame * 7 + i * 13) % 97;
    for (int r = 0; r < repeats; ++r) text += unit;
    return text;
  }
  static std::int32_t IntFor(std::int32_t frame, int i) { return frame * 100 + i; }
};

}  // namespace tycoon
