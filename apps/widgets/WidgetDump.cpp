/*
 * Prints the widget tree as JSON by a depth-first walk that streams each widget as it is met,
 * sharing one comma flag across all levels.
 */
#include "WidgetDump.h"

#include <nlohmann/json.hpp>

namespace tycoon {
namespace {

void WriteUnder(const Widget& parent, const Widget& root, bool& first, std::ostream& out) {
  for (const Widget* child : parent.Children()) {
    // Parents are compared by address, so direct children of the root get an empty parent whatever
    // the root's id.
    const nlohmann::json line = {{"id", child->Id()},
                                 {"kind", ToString(child->Kind())},
                                 {"parent", &parent == &root ? std::string() : parent.Id()},
                                 {"template", child->TemplateName()},
                                 {"instance", child->Instance()},
                                 {"name", child->Name()},
                                 {"blocks", child->BlocksPressesBeneath()}};
    // The separator precedes each line, so no comma trails the last.
    out << (first ? "\n" : ",\n") << line.dump();
    first = false;
    WriteUnder(*child, root, first, out);
  }
}

}  // namespace

void WidgetDump::Write(WidgetTree& tree, std::ostream& out) {
  bool first = true;
  out << "{\"widgets\":[";
  WriteUnder(tree.Root(), tree.Root(), first, out);
  out << "\n]}\n";
}

}  // namespace tycoon
