// Writes the widget tree the game makes from a content folder, for the page check of the site
// build: tycoon-widgets CONTENT_FOLDER OUTPUT.json
#include <exception>
#include <fstream>
#include <iostream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "WidgetDump.h"
#include "game/ContentLoader.h"
#include "game/Game.h"
#include "game/MotionContent.h"
#include "game/ScreenPictures.h"
#include "platform/CachedKeyValueStore.h"
#include "platform/MemoryStringTables.h"
#include "platform/native/MemoryStorageBackend.h"
#include "platform/native/NullAppHost.h"
#include "platform/native/NullAudioOutput.h"
#include "platform/native/SilentAnalyticsSdk.h"
#include "platform/native/SimulatedAdSdk.h"
#include "platform/native/SystemClock.h"
#include "services/ServiceSettings.h"

namespace {

using namespace tycoon;

// The views are made when the game is; nothing is started, so nothing plays or is saved.
std::string DumpOf(const std::string& folder) {
  // Everything the game is given by name is declared before it. Locals are destroyed in reverse
  // order, so these objects outlive the game.
  const ServiceSettings settings = ServiceSettings::Load(folder + "/settings.json");
  const ScreenPictures pictures = ScreenPictures::Load(folder);
  const MotionContent motion = MotionContent::LoadFolder(folder);
  // No string tables are supplied, since the dump writes ids, kinds and names but no displayed
  // texts.
  MemoryStringTables strings(std::vector<StringTable>{});
  SimulatedAdSdk ads;
  SilentAnalyticsSdk analytics;
  NullAudioOutput audio;
  NullAppHost app;
  Game game{GameSetup{ContentLoader::LoadFolder(folder),
                      std::make_unique<CachedKeyValueStore>(std::make_unique<MemoryStorageBackend>()),
                      std::make_unique<SystemClock>(),
                      GameSetup::Platform{settings, ads, analytics, audio, app},
                      GameSetup::Views{strings, pictures, motion}}};
  std::ostringstream dump;
  WidgetDump::Write(*game.Tree(), dump);
  return dump.str();
}

}  // namespace

// Exits with 2 for wrong arguments, 1 when the game cannot be made or the file cannot be written,
// and 0 on success.
int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: tycoon-widgets CONTENT_FOLDER OUTPUT.json\n";
    return 2;
  }
  // The whole dump is built before the output is opened, so a content folder that fails to load
  // leaves an existing output file untouched.
  std::string dump;
  try {
    dump = DumpOf(argv[1]);
  } catch (const std::exception& error) {
    std::cerr << "tycoon-widgets: the game could not be made from " << argv[1] << ": "
              << error.what() << "\n";
    return 1;
  }
  // Binary mode keeps the line ends as "\n" on every platform.
  std::ofstream out(argv[2], std::ios::binary | std::ios::trunc);
  out << dump;
  // Closing flushes the buffer, so a late write error shows in the check below. A failed open is
  // caught there too, because the stream stays in its failed state.
  out.close();
  if (!out) {
    std::cerr << "tycoon-widgets: could not write " << argv[2] << "\n";
    return 1;
  }
  return 0;
}
