#pragma once

#include <stdexcept>
#include <string>

namespace tycoon {

// Broken authored content: the game refuses to start and says where — the file, the mine or
// lock, and the field — and what is wrong.
class ContentError : public std::runtime_error {
 public:
  ContentError(std::string file, std::string item, std::string field, std::string problem);

  const std::string& File() const { return _file; }
  const std::string& Item() const { return _item; }    // "mine 3 (save id 7)", or empty
  const std::string& Field() const { return _field; }  // "manager.amount", or empty
  const std::string& Problem() const { return _problem; }

 private:
  std::string _file;
  std::string _item;
  std::string _field;
  std::string _problem;
};

}  // namespace tycoon
