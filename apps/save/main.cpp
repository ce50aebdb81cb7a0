// Save texts of the native game: export a save file, check a text, import one. See README.md.
#include <iostream>
#include <string>
#include <vector>

#include "SaveTool.h"

int main(int argc, char** argv) {
  return tycoon::SaveTool::Run(std::vector<std::string>(argv + 1, argv + argc), std::cin,
                               std::cout, std::cerr);
}
