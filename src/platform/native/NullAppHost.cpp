/*
 * Writes the address to the log instead of opening it.
 */
#include "platform/native/NullAppHost.h"

#include <string>

#include "engine/Log.h"

namespace tycoon {

void NullAppHost::OpenUrl(std::string_view address) {
  Log::Info("no system browser here to open " + std::string(address));
}

}  // namespace tycoon
