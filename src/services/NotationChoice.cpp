/*
 * Keeps the saved notation, the CurrencyDisplayer's notation and the Changed event in step.
 */
#include "services/NotationChoice.h"

#include <cstdint>
#include <string>

#include "engine/Log.h"
#include "numerics/CurrencyDisplayer.h"

namespace tycoon {

NotationChoice::~NotationChoice() { CurrencyDisplayer::SetNotation(Notation::Letters); }

void NotationChoice::Start() {
  _value = static_cast<Notation>(Choice.ReadInt(_store, NotationKey));
  CurrencyDisplayer::SetNotation(_value);
  Changed.Raise(_value);
}

void NotationChoice::Choose(Notation notation) {
  if (notation == _value) return;
  _value = notation;
  _store.SetInt(NotationKey, static_cast<std::int32_t>(notation));
  // Set before Changed is raised, so that a listener writing its amounts again already gets the
  // new notation.
  CurrencyDisplayer::SetNotation(notation);
  Changed.Raise(_value);
}

}  // namespace tycoon
