/*
 * Decides whether one source folder may include a path, from a fixed table that gives each folder
 * a row. Refusal looks up the including folder, gets the target's folder from FolderOf, and
 * compares the two rows; the first rule that fails supplies the reason.
 */
#include "LayerRules.h"

#include <array>

namespace tycoon::testing {
namespace {

struct Layer {
  std::string_view folder;
  int row;
  bool backEnd = false;
};

// Keep the size equal to the number of entries: a spare slot would hold an empty folder name in
// row 0, and Find would match it.
constexpr std::array<Layer, 15> Layers{{
    {"numerics", 0},
    {"engine", 0},
    {"platform", 1},
    {"toolkit", 2},
    {"savefile", 2},
    {"platform/native", 3, true},
    {"platform/testing", 3, true},
    {"platform/web", 3, true},
    {"economy", 4},
    {"rewards", 5},
    {"analytics", 5},
    {"services", 5},
    {"ui/model", 6},
    {"ui", 7},
    {"game", 8},
}};

const Layer* Find(std::string_view folder) {
  for (const Layer& layer : Layers) {
    if (layer.folder == folder) return &layer;
  }
  return nullptr;
}

}  // namespace

std::optional<std::string> LayerRules::FolderOf(std::string_view path) {
  // The longest folder of the table that holds the path directly.
  const std::size_t slash = path.rfind('/');
  if (slash == std::string_view::npos) return std::nullopt;
  // The match is exact, with no fallback to a parent: "ui/model/A.h" gives "ui/model", but
  // "ui/other/A.h" gives nothing, not "ui".
  const std::string_view folder = path.substr(0, slash);
  if (Find(folder)) return std::string(folder);
  return std::nullopt;
}

std::optional<std::string> LayerRules::Refusal(std::string_view fromFolder,
                                               std::string_view included) {
  const Layer* from = Find(fromFolder);
  if (!from) return std::string(fromFolder) + " is not a folder of the layer table";
  const std::optional<std::string> toFolder = FolderOf(included);
  if (!toFolder) return "no layer folder holds " + std::string(included);
  // Must precede the checks below, which would refuse a back end its own headers and any folder
  // its own row.
  if (*toFolder == fromFolder) return std::nullopt;
  const Layer* to = Find(*toFolder);
  // Tested before the rows, because game (8) including platform/native (3) would otherwise pass as
  // a lower row.
  if (to->backEnd) return "a platform back end is chosen by the programs, never included in src/";
  if (to->row == from->row) {
    return *toFolder + " is in the same row as " + std::string(fromFolder) +
           ": reach it through an interface of a lower layer";
  }
  if (to->row > from->row) return *toFolder + " is a layer above " + std::string(fromFolder);
  return std::nullopt;
}

}  // namespace tycoon::testing
