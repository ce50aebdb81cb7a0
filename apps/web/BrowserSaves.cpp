/*
 * Answers the page's requests about saves with one line of JSON each. An exported C function
 * passes a lambda to the reply helper, which runs it on the one registered object, turns
 * exceptions into refusals and hands the text to the page. Reading a pasted text and reading a
 * backup yield the same variant, so checking shares one path and replacing another. Replacing
 * depends on its order: stage the new save, back up the current one, stop the game, switch.
 */
#include "BrowserSaves.h"

#include <emscripten.h>

#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <nlohmann/json.hpp>

#include "game/SaveTransfer.h"
#include "platform/web/LocalStorageBackend.h"
#include "platform/web/OwnedText.h"

namespace tycoon {
namespace {

using Json = nlohmann::json;

std::string Dump(const Json& json) {
  // Indent -1 keeps the answer on one line. Bytes that are not valid UTF-8 are replaced; the
  // library's default handler would throw, and from Reply's catch block that exception would
  // escape.
  return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

Json PreviewJson(const SaveTransfer::Preview& preview) {
  return {{"money", preview.money},         {"gold", preview.gold},
          {"investors", preview.investors}, {"minesOpen", preview.minesOpen},
          {"mines", preview.mines},         {"exportedAt", preview.exportedAt}};
}

// Returned as Json rather than text so that Replace can still add a field before dumping it.
Json Refused(const std::string& message) { return {{"ok", false}, {"message", message}}; }

// The exported functions take no object, so they reach the dialog through this pointer. It is null
// before construction and after destruction, and holds one instance at a time.
BrowserSaves* g_saves = nullptr;

SaveBackups& BackupsOf(Game& game) {
  if (!game.Backups()) throw std::invalid_argument("the saves dialog needs a game with backups");
  return *game.Backups();
}

EM_JS(char*, tycoon_saves_input, (), { return tycoonNewString(Module.host.saves.input()); });
// UTF8ToString copies the text into a JavaScript string during the call, so Reply may pass a
// pointer into its local string.
EM_JS(void, tycoon_saves_answer, (const char* json), {
  Module.host.saves.answer(UTF8ToString(json));
});

std::string Input() { return TakeText(tycoon_saves_input()); }

// Runs one of the page's asks; whatever goes wrong comes back as a refusal, never as an
// exception out of the wasm.
template <typename F>
void Reply(F&& ask) {
  std::string json;
  try {
    // The lambdas call Input() themselves, so fetching the page's text is also covered by the try,
    // and is skipped when there is no dialog.
    json = g_saves ? ask(*g_saves) : Dump(Refused("The game has not started."));
  } catch (const std::exception& error) {
    json = Dump(Refused(std::string("Something went wrong: ") + error.what()));
  }
  tycoon_saves_answer(json.c_str());
}

}  // namespace

// BackupsOf may throw in the initializer list; the body has not run then, so g_saves never points
// at a half-made object.
BrowserSaves::BrowserSaves(Game& game, CachedKeyValueStore& store, const char* storagePrefix)
    : _game(game), _storagePrefix(storagePrefix), _store(store), _backups(BackupsOf(game)) {
  g_saves = this;
}

BrowserSaves::~BrowserSaves() { g_saves = nullptr; }

std::string BrowserSaves::Export() const {
  // Must come before Entries() is read, or the exported text could miss what the game has not
  // written yet.
  _game.WriteUnsaved();
  const auto text = SaveTransfer::Export(_store.Entries(), _game.Clock().UtcNow());
  if (const auto* refusal = std::get_if<SaveText::Refusal>(&text)) {
    return Dump(Refused(refusal->message));
  }
  return Dump({{"ok", true}, {"text", std::get<std::string>(text)}});
}

std::string BrowserSaves::Answer(
    const std::variant<SaveText::Contents, SaveText::Refusal>& read) const {
  if (const auto* refusal = std::get_if<SaveText::Refusal>(&read)) {
    return Dump(Refused(refusal->message));
  }
  const auto& contents = std::get<SaveText::Contents>(read);
  return Dump({{"ok", true},
               {"gameVersion", contents.gameVersion},
               {"preview", PreviewJson(SaveTransfer::PreviewOf(contents, _backups.Content()))}});
}

std::string BrowserSaves::Check(const std::string& text) const {
  return Answer(SaveText::Read(text));
}

std::string BrowserSaves::CheckBackup(const std::string& name) const {
  return Answer(_backups.Read(name));
}

// The text is read again here, so an import does not rely on an earlier Check.
std::string BrowserSaves::Import(const std::string& text) { return Replace(SaveText::Read(text)); }

std::string BrowserSaves::Restore(const std::string& name) { return Replace(_backups.Read(name)); }

std::string BrowserSaves::Replace(
    const std::variant<SaveText::Contents, SaveText::Refusal>& read) {
  if (const auto* refusal = std::get_if<SaveText::Refusal>(&read)) {
    return Dump(Refused(refusal->message));
  }
  // Also stops a second replacement after one that has already shut the game down.
  if (!_game.IsRunning()) return Dump(Refused("The game is not running here, so nothing was replaced."));
  // Written apart first, while the game still runs: a save that does not fit in the browser's
  // storage is refused here, before anything has changed.
  LocalStorageBackend storage(_storagePrefix);
  if (const WriteResult staged = storage.Stage(std::get<SaveText::Contents>(read).entries);
      !staged) {
    return Dump(Refused("This saved game does not fit in the room this browser gives the game (" +
                        staged.Error() + "). Nothing was changed; your game goes on."));
  }
  // The running game is kept first: nothing is replaced unless it is safe on the shelf.
  _game.WriteUnsaved();
  if (const WriteResult kept = _backups.Keep(SaveBackups::Kind::BeforeReplace, _store.Entries(),
                                             _game.Clock().UtcNow());
      !kept) {
    // The switch will not happen, so the staged copy must not stay behind while the game goes on.
    storage.DropStaged();
    return Dump(Refused("Your current game could not be kept as a backup (" + kept.Error() +
                        "), so nothing was replaced."));
  }
  // Stopped, its last changes committed, so that nothing of it writes over the new save.
  _game.Shutdown();
  // The game is already stopped here, so unlike the refusals above, a failure cannot let it carry
  // on.
  if (const WriteResult switched = storage.SwitchToStaged(); !switched) {
    Json refused = Refused("The new save could not be put in place (" + switched.Error() +
                           "). Reload the page: the game finishes the switch when it starts.");
    // Lets the page tell this refusal from those that leave the game running.
    refused["stopped"] = true;
    return Dump(refused);
  }
  return Dump({{"ok", true}});
}

std::string BrowserSaves::ListBackups() const {
  // Made an array explicitly: with no backups the answer holds [], where a default Json would give
  // null.
  Json slots = Json::array();
  for (const auto& slot : _backups.List()) {
    Json item = {{"name", slot.name},
                 {"kind", slot.kind == SaveBackups::Kind::Automatic       ? "automatic"
                         : slot.kind == SaveBackups::Kind::BeforePurchase ? "purchase"
                                                                          : "kept"}};
    // Each item carries either a preview or a problem, so one unreadable slot does not spoil the
    // list.
    if (slot.preview) {
      item["preview"] = PreviewJson(*slot.preview);
    } else {
      item["problem"] = slot.problem;
    }
    slots.push_back(std::move(item));
  }
  return Dump({{"ok", true}, {"backups", slots}});
}

}  // namespace tycoon

using tycoon::BrowserSaves;
using tycoon::Reply;

extern "C" {

EMSCRIPTEN_KEEPALIVE void tycoon_saves_export() {
  Reply([](BrowserSaves& saves) { return saves.Export(); });
}
EMSCRIPTEN_KEEPALIVE void tycoon_saves_check() {
  Reply([](BrowserSaves& saves) { return saves.Check(tycoon::Input()); });
}
EMSCRIPTEN_KEEPALIVE void tycoon_saves_check_backup() {
  Reply([](BrowserSaves& saves) { return saves.CheckBackup(tycoon::Input()); });
}
EMSCRIPTEN_KEEPALIVE void tycoon_saves_import() {
  Reply([](BrowserSaves& saves) { return saves.Import(tycoon::Input()); });
}
EMSCRIPTEN_KEEPALIVE void tycoon_saves_restore() {
  Reply([](BrowserSaves& saves) { return saves.Restore(tycoon::Input()); });
}
EMSCRIPTEN_KEEPALIVE void tycoon_saves_list() {
  Reply([](BrowserSaves& saves) { return saves.ListBackups(); });
}
// Returns its number directly instead of going through Reply, so it works before the game has
// started.
EMSCRIPTEN_KEEPALIVE int tycoon_saves_max_text() {
  return static_cast<int>(tycoon::SaveText::MaxTextSize);
}
}
