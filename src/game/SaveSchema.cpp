/*
 * Gathers the saved-key tables of the listed owners into one list and traces a stored key back to
 * its declaration. Find searches the list that Owners returns, so a key is recognised only if its
 * owner's table is there. Matching goes by the key's text alone and touches no stored value.
 */
#include "game/SaveSchema.h"

#include "economy/BuyQuantityChoice.h"
#include "economy/Deposit.h"
#include "economy/Lock.h"
#include "economy/Mine.h"
#include "economy/OfflineClock.h"
#include "rewards/Appoint.h"
#include "rewards/IncomeMultiplier.h"
#include "services/NotationChoice.h"
#include "services/PrivacyPolicy.h"
#include "ui/model/PlayStatistics.h"
#include "ui/model/TutorialStateMachine.h"

namespace tycoon {

const std::vector<SaveSchema::Owner>& SaveSchema::Owners() {
  // Built on the first call and kept until the program ends, so the returned reference stays
  // valid.
  static const std::vector<Owner> owners = {
      {"Deposit", Deposit::SavedKeys()},
      {"OfflineClock", OfflineClock::SavedKeys()},
      {"Mine", Mine::SavedKeys()},
      {"Lock", Lock::SavedKeys()},
      {"Appoint", Appoint::SavedKeys()},
      {"IncomeMultiplier", IncomeMultiplier::SavedKeys()},
      {"TutorialStateMachine", TutorialStateMachine::SavedKeys()},
      {"PrivacyPolicy", PrivacyPolicy::SavedKeys()},
      {"BuyQuantityChoice", BuyQuantityChoice::SavedKeys()},
      {"NotationChoice", NotationChoice::SavedKeys()},
      {"PlayStatistics", PlayStatistics::SavedKeys()},
  };
  return owners;
}

std::optional<SavedKey> SaveSchema::Find(std::string_view storedKey) {
  for (const Owner& owner : Owners()) {
    for (const SavedKey& key : owner.keys) {
      if (!key.IsPerObject()) {
        if (storedKey == key.Name()) return key;
        continue;
      }
      if (storedKey.size() <= key.Name().size() || storedKey.substr(0, key.Name().size()) != key.Name()) {
        continue;
      }
      std::string_view id = storedKey.substr(key.Name().size());
      // One leading minus is allowed: after a name "K", "K-12" leaves "12" and matches, while "K-"
      // and "K1x" fail and the search goes on to the next key. The length check above keeps
      // front() off an empty view.
      if (id.front() == '-') id.remove_prefix(1);
      bool digits = !id.empty();
      for (const char c : id) digits = digits && c >= '0' && c <= '9';
      if (digits) return key;
    }
  }
  return std::nullopt;
}

}  // namespace tycoon
