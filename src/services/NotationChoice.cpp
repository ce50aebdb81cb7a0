#include "services/NotationChoice.h"

#include <cstdint>
#include <string>

#include "engine/Log.h"
#include "numerics/CurrencyDisplayer.h"

namespace tycoon {

NotationChoice::~NotationChoice() { CurrencyDisplayer::SetNotation(Notation::Letters); }

void NotationChoice::Start() {
  const std::int32_t saved = _store.GetInt(NotationKey, 0);
  if (saved < 0 || saved > static_cast<std::int32_t>(Notation::Engineering)) {
    Log::Warning("Saved value under " + std::string(NotationKey) +
                 " is not a notation; using the default");
  } else {
    _value = static_cast<Notation>(saved);
  }
  CurrencyDisplayer::SetNotation(_value);
  Changed.Raise(_value);
}

void NotationChoice::Choose(Notation notation) {
  if (notation == _value) return;
  _value = notation;
  _store.SetInt(NotationKey, static_cast<std::int32_t>(notation));
  CurrencyDisplayer::SetNotation(notation);
  Changed.Raise(_value);
}

}  // namespace tycoon
