#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "economy/SaveKeys.h"
#include "engine/Event.h"
#include "engine/SceneObject.h"
#include "numerics/BigRational.h"
#include "platform/KeyValueStore.h"
#include "platform/SavedKey.h"

namespace tycoon {

class Mine;

// How many levels one press of a mine's level button buys: 1, 10, 100, up to the next level
// that halves the cycle, or as many as the money pays for. The player's choice, saved.
//
//   choice.Choose(BuyQuantity::Ten);
//   mine.UpgradeLevels(BuyQuantityChoice::LevelCount(choice.Value(), mine, deposit.Money()));
enum class BuyQuantity : std::int32_t { One = 0, Ten = 1, Hundred = 2, NextMilestone = 3, Max = 4 };

class BuyQuantityChoice : public SceneObject {
 public:
  static constexpr std::string_view BuyQuantityKey = SaveKeys::BuyQuantityKey;
  static constexpr SavedKey Choice =
      SavedKey::Count(BuyQuantityKey, 0, 0, static_cast<std::int32_t>(BuyQuantity::Max));
  static std::vector<SavedKey> SavedKeys() { return {Choice}; }
  // "As many as money pays for" stops here: a price factor near 1 would otherwise have one
  // press count levels without end.
  static constexpr std::int32_t MaxLevelsPerPress = 1000;

  explicit BuyQuantityChoice(KeyValueStore& store) : _store(store) {}

  void Start() override;
  BuyQuantity Value() const { return _value; }
  void Choose(BuyQuantity quantity);

  // The levels a press buys of this mine now; 0 for Max while not even one is affordable.
  static std::int32_t LevelCount(BuyQuantity quantity, const Mine& mine, const BigRational& money);

  Event<BuyQuantity> Changed;

 private:
  KeyValueStore& _store;
  BuyQuantity _value = BuyQuantity::One;
};

}  // namespace tycoon
