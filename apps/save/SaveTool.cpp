/*
 * Carries out the three commands of a command-line tool that moves a game between a save database
 * and a text. Run sorts the arguments and picks the command: export reads the database and writes
 * the text, while check and import both pass through Check, which parses the text and prints its
 * preview. Import goes on only with a text that passed, and copies an existing save to a backup
 * before replacing it. The helpers print their own errors and return false or null, so their
 * callers only choose the exit code.
 */
#include "SaveTool.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>

#include "economy/DateUtils.h"
#include "game/ContentError.h"
#include "game/ContentLoader.h"
#include "game/SaveTransfer.h"
#include "platform/native/SqliteStorageBackend.h"
#include "savefile/SaveText.h"

namespace tycoon {
namespace {

namespace fs = std::filesystem;

// The system clock's tick differs between standard libraries and may be finer, so the time is cut
// to whole milliseconds explicitly.
UtcTime Now() {
  return std::chrono::time_point_cast<std::chrono::milliseconds>(std::chrono::system_clock::now());
}

// The text of a file, or of standard input for "-"; at most a little more than a save may be,
// so that a wrong file is refused as too long instead of read whole.
bool ReadText(const std::string& path, std::istream& in, std::string& text, std::ostream& err) {
  std::istream* source = &in;
  std::ifstream file;
  if (path != "-") {
    // Binary mode keeps the bytes as they are; text mode would translate line ends on Windows.
    file.open(path, std::ios::binary);
    if (!file) {
      err << "cannot read " << path << "\n";
      return false;
    }
    source = &file;
  }
  text.clear();
  char buffer[65536];
  // The size is tested before each read, so the text can pass the limit by at most one buffer,
  // 65536 bytes. A text of exactly the limit still gets one more read, which is how a longer one
  // shows itself.
  while (*source && text.size() <= SaveText::MaxTextSize) {
    source->read(buffer, sizeof buffer);
    // The last read usually falls short and ends the loop by failing the stream, but its bytes
    // still count: gcount says how many arrived, and the rest of the buffer is left over from
    // before.
    text.append(buffer, static_cast<std::size_t>(source->gcount()));
  }
  // An empty input also returns true; judging the content is left to SaveText::Read.
  return true;
}

// The tool never changes a save it refuses: a damaged file stays as it is, and a save that a
// running game has open is not replaced under it (reading it is harmless).
SqliteStorageBackend::Options ToolOptions(bool replacing) {
  SqliteStorageBackend::Options options;
  options.keepDamagedAside = false;
  options.onlyIfNotOpenElsewhere = replacing;
  options.holdSaveLock = false;
  return options;
}

// Call it only after the backend's Open, whose outcome it turns into a message.
bool OpenedHere(const std::string& path, const SqliteStorageBackend& backend, std::ostream& err) {
  // This case goes first because such a backend is not open either, and would otherwise be
  // reported as unreadable. A save open elsewhere that could still be opened here passes, which is
  // what lets export read it.
  if (backend.OpenElsewhere() && !backend.IsOpen()) {
    err << "the save " << path << " is open in a running game, which would write over any "
        << "change; close the game first. Nothing was changed\n";
    return false;
  }
  if (!backend.IsOpen()) {
    err << "the save file " << path << " cannot be read"
        << (backend.FoundDamaged() ? " (it is not a whole save database); it was left as it is"
                                   : "")
        << "\n";
    return false;
  }
  return true;
}

// Opens a save file that must exist: a missing one would be created empty by the backend.
bool OpenSave(const std::string& path, SqliteStorageBackend& backend,
              std::vector<StorageBackend::Entry>& entries, std::ostream& err) {
  // With an error code the query does not throw; a path that cannot be examined is refused like a
  // missing one, and so is a folder.
  std::error_code error;
  if (!fs::is_regular_file(path, error)) {
    err << "no save file at " << path << "\n";
    return false;
  }
  // The entries are filled before the result is judged, so callers may use them only when this
  // returns true.
  entries = backend.Open();
  return OpenedHere(path, backend, err);
}

// For the save a.db and the time above, the name is a.db.backup-2026-12-24-06-50-00Z. Colons have
// to go because Windows does not allow them in file names.
std::string BackupName(const std::string& save) {
  std::string stamp = DateUtils::FormatDateTime(Now());  // 2026-12-24 06:50:00Z
  for (char& c : stamp) {
    if (c == ' ' || c == ':') c = '-';
  }
  std::string name = save + ".backup-" + stamp;
  // A second backup within the same second gets -2 at the end, the next -3, so an earlier backup
  // is not written into.
  for (int n = 2; fs::exists(name); ++n) name = save + ".backup-" + stamp + "-" + std::to_string(n);
  return name;
}

int Export(const std::string& save, const std::string& target, std::ostream& out,
           std::ostream& err) {
  SqliteStorageBackend backend(save, ToolOptions(false));
  std::vector<StorageBackend::Entry> entries;
  if (!OpenSave(save, backend, entries, err)) return 1;
  const auto exported = SaveTransfer::Export(std::move(entries), Now());
  if (const auto* refusal = std::get_if<SaveText::Refusal>(&exported)) {
    err << refusal->message << "\n";
    return 1;
  }
  const std::string& text = std::get<std::string>(exported);
  // Here the text itself is the output, so no "wrote" line follows: it would end up inside the
  // save text.
  if (target.empty() || target == "-") {
    out << text;
    return 0;
  }
  // The target is truncated only now, after the export succeeded, so a refused export leaves an
  // older file there untouched.
  std::ofstream file(target, std::ios::binary | std::ios::trunc);
  file << text;
  // Closing flushes what is still buffered, so the test below also catches a failure at the very
  // end, such as a full disk.
  file.close();
  if (!file) {
    err << "cannot write " << target << "\n";
    return 1;
  }
  out << "wrote " << target << "\n";
  return 0;
}

// Reads and checks a save text; prints the refusal, or the preview.
const SaveText::Contents* Check(const std::string& source, const GameContent& content,
                                std::istream& in, std::ostream& out, std::ostream& err,
                                std::variant<SaveText::Contents, SaveText::Refusal>& read) {
  std::string text;
  if (!ReadText(source, in, text, err)) return nullptr;
  // The result lives in the caller's variant because the returned pointer points into it; the
  // pointer holds only while that variant exists and is not assigned again.
  read = SaveText::Read(text);
  if (const auto* refusal = std::get_if<SaveText::Refusal>(&read)) {
    err << refusal->message << "\n";
    return nullptr;
  }
  const auto& contents = std::get<SaveText::Contents>(read);
  out << "save text of game " << contents.gameVersion << ": "
      << SaveTransfer::Describe(SaveTransfer::PreviewOf(contents, content)) << "\n";
  return &contents;
}

int Import(const std::string& save, const SaveText::Contents& contents, std::ostream& out,
           std::ostream& err) {
  std::error_code error;
  if (fs::exists(save, error)) {
    // The game being replaced is kept first; nothing is lost if the import goes wrong.
    SqliteStorageBackend current(save, ToolOptions(true));
    std::vector<StorageBackend::Entry> entries;
    // A save open in a running game or one that cannot be read stops the import here, before a
    // backup is made.
    if (!OpenSave(save, current, entries, err)) return 1;
    const std::string backup = BackupName(save);
    {
      // The inner block destroys the backup's backend before the save itself is changed.
      SqliteStorageBackend copy(backup);
      copy.Open();
      // Returning here on failure is what keeps the order: the old game is replaced only once its
      // copy has been written.
      if (const WriteResult kept = copy.WriteBatch(entries); !kept) {
        err << "cannot keep the current game as " << backup << " (" << kept.Error()
            << "); nothing was imported\n";
        return 1;
      }
    }
    out << "kept the current game as " << backup << "\n";
    if (const WriteResult replaced = current.ReplaceAll(contents.entries); !replaced) {
      err << "cannot write " << save << " (" << replaced.Error() << "); it is unchanged\n";
      return 1;
    }
  } else {
    // With no save there is nothing to back up. OpenSave would refuse the missing file, so the
    // backend is opened directly and creates it.
    SqliteStorageBackend fresh(save, ToolOptions(true));
    fresh.Open();
    if (!OpenedHere(save, fresh, err)) return 1;
    if (const WriteResult written = fresh.WriteBatch(contents.entries); !written) {
      err << "cannot write " << save << " (" << written.Error() << ")\n";
      return 1;
    }
  }
  out << "imported " << contents.entries.size() << " saved values into " << save << "\n";
  return 0;
}

}  // namespace

std::string SaveTool::Usage() {
  return "usage: tycoon-save export SAVE [FILE]   write the save file as a save text (FILE or -)\n"
         "       tycoon-save check FILE           check a save text and show what it holds\n"
         "       tycoon-save import SAVE FILE     replace the save with a save text; the game it\n"
         "                                        held is kept first as SAVE.backup-<time>\n"
         "  FILE - is standard input or output; --content DIR names the game's content\n"
         "  (for the preview's count of mines). A save that a running game has open\n"
         "  is refused, and a refused command changes no file.\n";
}

int SaveTool::Run(const std::vector<std::string>& arguments, std::istream& in, std::ostream& out,
                  std::ostream& err) {
  std::vector<std::string> args;
  // The default folder is a macro set by the build; the last --content given replaces it.
  std::string contentFolder = TYCOON_CONTENT_DIR;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    // Commands run only after this loop, so "export a.db --help" prints the usage and exports
    // nothing. In "--content --help", however, the second word is taken as the folder.
    if (arguments[i] == "--help" || arguments[i] == "-h") {
      out << Usage();
      return 0;
    }
    if (arguments[i] == "--content") {
      if (i + 1 >= arguments.size()) {
        err << "--content needs a folder\n" << Usage();
        return 2;
      }
      contentFolder = arguments[++i];
      continue;
    }
    args.push_back(arguments[i]);
  }
  const std::string command = args.empty() ? "" : args[0];
  // The number of arguments is checked together with the command, so args[1] and args[2] exist
  // wherever they are used below.
  const bool known = (command == "export" && (args.size() == 2 || args.size() == 3)) ||
                     (command == "check" && args.size() == 2) ||
                     (command == "import" && args.size() == 3);
  if (!known) {
    err << Usage();
    return 2;
  }
  // Export leaves before the content is loaded, so it works without a content folder.
  if (command == "export") return Export(args[1], args.size() == 3 ? args[2] : "", out, err);

  GameContent content;
  try {
    content = ContentLoader::LoadFolder(contentFolder);
  } catch (const ContentError& broken) {
    // Content that cannot be loaded counts as misuse, code 2, and not as a refused save text, code
    // 1.
    err << "broken content: " << broken.what() << "\n";
    return 2;
  }
  std::variant<SaveText::Contents, SaveText::Refusal> read;
  // The text is the last argument of both commands; for import, args[1] is the save to replace.
  const std::string source = command == "check" ? args[1] : args[2];
  const SaveText::Contents* contents = Check(source, content, in, out, err, read);
  if (contents == nullptr) return 1;
  if (command == "check") return 0;
  return Import(args[1], *contents, out, err);
}

}  // namespace tycoon
