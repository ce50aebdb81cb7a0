/*
 * Translates between tabs and their authored names; reading a name searches through the naming
 * switch, so the two directions cannot disagree.
 */
#include "game/MineTab.h"

namespace tycoon {

std::string_view MineTabs::Name(MineTab tab) {
  switch (tab) {
    case MineTab::Coins:
      return "Coins";
    case MineTab::NFT:
      return "NFT";
    case MineTab::ICO:
      return "ICO";
    case MineTab::Business:
      return "Business";
  }
  // Reached only by a value outside the four enumerators.
  return "?";
}

std::optional<MineTab> MineTabs::FromName(std::string_view name) {
  for (MineTab tab : All) {
    if (Name(tab) == name) return tab;
  }
  return std::nullopt;
}

}  // namespace tycoon
