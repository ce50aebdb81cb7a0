#pragma once

#include <string_view>

namespace tycoon {

// Every localisation key the game's code asks for. Each locale's table must hold all of them,
// with the name key of every mine in content; a missing one stops the game at load. A view that
// asks for a new key adds it here and to every table in content/strings.
inline constexpr std::string_view GameStringKeys[] = {
    // ad panel
    "loading_key", "no_video_key", "accelerate_five_key", "accelerate_fifteen_key",
    "accelerate_thirty_key", "accelerate_sixty_key", "accelerate_maximum_key", "gold_ad_key", "future_ad_key",
    // future-income and offline-income dialogs
    "future_income_title_key", "future_income_positive_key", "future_income_negative_key",
    "future_income_video_key", "future_income_ok_key", "future_income_close_key",
    "offline_income_title_key", "offline_income_explanation_key", "offline_income_collect_key",
    "offline_income_video_key", "offline_income_gold_key",
    // mine panel
    "click_key", "max_key",
    // current-screen dialog
    "assets_screen_key", "investors_screen_key", "coins_screen_key", "nft_screen_key",
    "ico_screen_key", "business_screen_key",
    // tutorial hints
    "tutorial_level2_key", "tutorial_level3_key", "tutorial_level4_key", "tutorial_level5_key",
    "tutorial_level6_key", "tutorial_level8_key", "tutorial_level10_key",
    // screen, tab and staff names
    "assets_screen_name_key", "investors_screen_name_key", "coins_tab_name_key",
    "nft_tab_name_key", "ico_tab_name_key", "business_tab_name_key", "manager_name_key",
    "optimizer_name_key", "insider_name_key",
};

}  // namespace tycoon
