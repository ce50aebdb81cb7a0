/*
 * Builds one readable message out of the place and the problem, and keeps the four parts for
 * separate reading.
 */
#include "game/ContentError.h"

#include <utility>

namespace tycoon {
namespace {

std::string Compose(const std::string& file, const std::string& item, const std::string& field,
                    const std::string& problem) {
  std::string text = file;
  // Empty parts drop out with their commas: "mines.json, mine 3, field \"tab\": missing", but
  // "mines.json: cannot be read".
  if (!item.empty()) text += ", " + item;
  if (!field.empty()) text += ", field \"" + field + "\"";
  return text + ": " + problem;
}

}  // namespace

// The base is initialized first, so Compose reads the strings before they are moved into the
// fields.
ContentError::ContentError(std::string file, std::string item, std::string field,
                           std::string problem)
    : std::runtime_error(Compose(file, item, field, problem)),
      _file(std::move(file)),
      _item(std::move(item)),
      _field(std::move(field)),
      _problem(std::move(problem)) {}

}  // namespace tycoon
