#pragma once

#include <string_view>
#include <vector>

#include "economy/SaveKeys.h"
#include "engine/Event.h"
#include "engine/SceneObject.h"
#include "numerics/Notation.h"
#include "platform/KeyValueStore.h"
#include "platform/SavedKey.h"

namespace tycoon {

// The player's notation for amounts, saved, and put in force for every amount shown. A change
// is published so that whatever shows amounts can write them again.
class NotationChoice : public SceneObject {
 public:
  static constexpr std::string_view NotationKey = SaveKeys::NotationKey;
  static constexpr SavedKey Choice =
      SavedKey::Count(NotationKey, 0, 0, static_cast<std::int32_t>(Notation::Engineering));
  static std::vector<SavedKey> SavedKeys() { return {Choice}; }

  explicit NotationChoice(KeyValueStore& store) : _store(store) {}
  // The next game of the same program starts with the game's letters again.
  ~NotationChoice() override;
  NotationChoice(const NotationChoice&) = delete;
  NotationChoice& operator=(const NotationChoice&) = delete;

  void Start() override;
  Notation Value() const { return _value; }
  void Choose(Notation notation);

  Event<Notation> Changed;

 private:
  KeyValueStore& _store;
  Notation _value = Notation::Letters;
};

}  // namespace tycoon
