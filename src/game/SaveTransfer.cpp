/*
 * Writes the game's entries out as a save text and condenses a text that was read back into a few
 * figures a player can compare. Export passes the entries to SaveText with the game's version and
 * the formatted time. PreviewOf indexes the entries by key, has Shown format the amounts and
 * counts the open mines, and Describe joins such a preview into one line. No state is kept between
 * calls.
 */
#include "game/SaveTransfer.h"

#include <map>

#include "economy/DateUtils.h"
#include "economy/SaveKeys.h"
#include "game/GameVersion.h"
#include "numerics/BigRational.h"
#include "numerics/CurrencyDisplayer.h"
#include "numerics/WholeNumberText.h"
#include "platform/SavedKey.h"

namespace tycoon {
namespace {

using Entry = StorageBackend::Entry;

// An amount as the wallet would read it: a missing or unreadable one is its default.
std::string Shown(const std::map<std::string, const Entry*, std::less<>>& byKey,
                  std::string_view key, std::int32_t defaultValue) {
  const auto it = byKey.find(key);
  if (it != byKey.end()) {
    if (const auto* text = std::get_if<std::string>(&it->second->value)) {
      // Read as the game reads it: more digits than an amount may have, or a negative one, is
      // the default.
      const auto number = text->size() <= SavedKey::MaxAmountDigits
                              ? WholeNumberText::Parse(*text)
                              : std::nullopt;
      // Zero is accepted; a text that fails here leaves the branch and reaches the default at the
      // end.
      if (number && *number >= 0) return CurrencyDisplayer::DisplayCurrency(BigRational(*number));
    } else {
      return CurrencyDisplayer::DisplayCurrency(
          BigRational(std::get<std::int32_t>(it->second->value)));
    }
  }
  return CurrencyDisplayer::DisplayCurrency(BigRational(defaultValue));
}

}  // namespace

std::variant<std::string, SaveText::Refusal> SaveTransfer::Export(std::vector<Entry> entries,
                                                                 UtcTime now) {
  return SaveText::WriteReadable(std::move(entries), GameVersion::Text,
                                 DateUtils::FormatDateTime(now));
}

SaveTransfer::Preview SaveTransfer::PreviewOf(const SaveText::Contents& contents,
                                              const GameContent& content) {
  // The map points into contents.entries and so serves only within this call. If a key occurs
  // twice, the later entry wins.
  std::map<std::string, const Entry*, std::less<>> byKey;
  for (const Entry& entry : contents.entries) byKey[entry.key] = &entry;
  Preview preview;
  // The wallet starts a new game with 10 money.
  preview.money = Shown(byKey, SaveKeys::MoneyKey, 10);
  preview.gold = Shown(byKey, SaveKeys::GoldKey, 0);
  preview.investors = Shown(byKey, SaveKeys::InvestorsKey, 0);
  preview.mines = static_cast<int>(content.mines.size());
  for (const MineContent& mine : content.mines) {
    // Counting goes by the content's mines, so entries for other mines add nothing and minesOpen
    // cannot exceed mines. With three mines whose entries are the integer 1, the integer 0 and the
    // text "1", the count is 1 of 3.
    const auto it = byKey.find(SaveKeys::ForObject(SaveKeys::IsOpenedKey, mine.data._saveId));
    if (it == byKey.end()) continue;
    const auto* flag = std::get_if<std::int32_t>(&it->second->value);
    if (flag != nullptr && *flag == 1) ++preview.minesOpen;
  }
  preview.exportedAt = contents.exportedAt;
  return preview;
}

std::string SaveTransfer::Describe(const Preview& preview) {
  return "money " + preview.money + ", gold " + preview.gold + ", investors " +
         preview.investors + ", " + std::to_string(preview.minesOpen) + " of " +
         std::to_string(preview.mines) + " mines open, exported " + preview.exportedAt;
}

}  // namespace tycoon
