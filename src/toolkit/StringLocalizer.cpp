/*
 * Captures the field weakly along with its count of direct writes, so that a late lookup can tell
 * whether its text is still wanted.
 */
#include "toolkit/StringLocalizer.h"

#include <memory>

namespace tycoon {

void StringLocalizer::SetStringByKey(std::string_view key, Text& field) {
  std::weak_ptr<Text> target = std::static_pointer_cast<Text>(field.shared_from_this());
  const std::uint64_t writesWhenAsked = field.DirectWrites();
  _tables.Lookup(TableName, key, [target, writesWhenAsked](const std::string& text) {
    const std::shared_ptr<Text> alive = target.lock();
    if (!alive || alive->DirectWrites() != writesWhenAsked) return;
    // SetText would raise the count and turn away lookups still pending.
    alive->SetLookedUpText(text);
  });
}

}  // namespace tycoon
