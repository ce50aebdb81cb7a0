#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace tycoon {

// The four tabs of the Assets screen, in the order they are shown.
enum class MineTab { Coins = 0, NFT = 1, ICO = 2, Business = 3 };

class MineTabs {
 public:
  static constexpr std::array<MineTab, 4> All{MineTab::Coins, MineTab::NFT, MineTab::ICO,
                                              MineTab::Business};

  // The tab's name as authored content writes it ("Coins", "NFT", "ICO", "Business").
  static std::string_view Name(MineTab tab);
  static std::optional<MineTab> FromName(std::string_view name);
};

}  // namespace tycoon
