/*
 * Reads a file whole in binary mode, so line ends arrive as stored; a failed open throws with
 * empty item and field.
 */
#include "game/ContentFile.h"

#include <fstream>
#include <sstream>

#include "game/ContentError.h"

namespace tycoon {

std::string ReadContentFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw ContentError(path, "", "", "cannot be read");
  std::ostringstream text;
  text << in.rdbuf();
  if (in.bad()) throw ContentError(path, "", "", "cannot be read");
  return text.str();
}

}  // namespace tycoon
