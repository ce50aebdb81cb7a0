/*
 * Reads the authored motion into plain structures, checking everything on the way. Each JSON
 * object is wrapped in a reader that notes which fields were asked for, so that after the last
 * read any other field can be refused as a misspelling. Parsing goes through the hint arrows, the
 * pictures and the backdrops in turn; the first fault throws, so a result is either complete or
 * not returned at all.
 */
#include "game/MotionContent.h"

#include <cmath>
#include <initializer_list>
#include <limits>
#include <set>
#include <utility>

#include <nlohmann/json.hpp>

#include "game/ContentError.h"
#include "game/ContentFile.h"

namespace tycoon {
namespace {

using Json = nlohmann::json;

// One object of the file: reads the fields it is asked for and refuses any other.
class Fields {
 public:
  // Keeps references to the file name and the JSON object, so both must outlive the reader. A null
  // or a list in the object's place is refused here, before any field is looked up.
  Fields(const std::string& file, std::string item, std::string prefix, const Json& object)
      : _file(file), _item(std::move(item)), _prefix(std::move(prefix)), _object(object) {
    if (!object.is_object()) throw Error("", "must be an object");
  }

  ContentError Error(const std::string& field, const std::string& problem) const {
    // The prefix gives a nested field its full path: "speed" inside hintArrows is reported as
    // "hintArrows.speed".
    return ContentError(_file, _item, _prefix + field, problem);
  }

  // A finite number of at least `least`, or `fallback` when the field is left out.
  float Number(const std::string& field, float fallback,
               float least = -std::numeric_limits<float>::max()) {
    const Json* value = Find(field);
    if (value == nullptr) return fallback;
    if (!value->is_number()) throw Error(field, "must be a number, not " + value->dump());
    const double number = value->get<double>();
    // Checked as a double before narrowing: 1e39 is finite as a double but above the largest
    // float, about 3.4e38, and would not survive the cast.
    if (!std::isfinite(number) || std::fabs(number) > std::numeric_limits<float>::max()) {
      throw Error(field, "must be a finite number, not " + value->dump());
    }
    if (number < least) {
      throw Error(field, "must be at least " + Json(least).dump() + ", not " + value->dump());
    }
    return static_cast<float>(number);
  }

  std::string Text(const std::string& field) {
    const Json* value = Find(field);
    if (value == nullptr) throw Error(field, "missing");
    if (!value->is_string() || value->get<std::string>().empty()) {
      throw Error(field, "must be a non-empty text, not " + value->dump());
    }
    return value->get<std::string>();
  }

  // A widget name: lower-case letters, digits and single hyphens, as every id of the page.
  std::string Name(const std::string& field) {
    std::string name = Text(field);
    // Text has refused an empty name already, so front and back have a character to look at.
    bool fine = name.front() != '-' && name.back() != '-';
    for (std::size_t i = 0; i < name.size(); ++i) {
      const char c = name[i];
      const bool allowed = (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-';
      // Catches a doubled hyphen at its second character: "a--b" fails at i = 2, while "blimp-2"
      // passes.
      if (!allowed || (c == '-' && i > 0 && name[i - 1] == '-')) fine = false;
    }
    if (!fine) throw Error(field, "must be lower-case kebab-case (\"clouds\", \"blimp-2\"), not \"" + name + "\"");
    return name;
  }

  const Json* Find(const std::string& field) {
    // Noted even when the field is absent. A field that is never looked up counts as unknown, so a
    // new optional field must be read on every path.
    _read.insert(field);
    auto it = _object.find(field);
    return it == _object.end() ? nullptr : &*it;
  }

  // Call it after the last read of the object; called earlier, it would refuse valid fields not
  // yet asked for.
  void RefuseUnknown() const {
    for (auto it = _object.begin(); it != _object.end(); ++it) {
      if (!_read.contains(it.key())) throw Error(it.key(), "unknown field");
    }
  }

 private:
  const std::string& _file;
  std::string _item;
  std::string _prefix;
  const Json& _object;
  std::set<std::string> _read;
};

// A missing list gives null and the caller skips it; an empty list is accepted and adds nothing.
const Json* List(Fields& root, const std::string& field) {
  const Json* list = root.Find(field);
  if (list != nullptr && !list->is_array()) throw root.Error(field, "must be a list");
  return list;
}

std::string Item(const char* kind, std::size_t index) {
  // Counted from 1 for the reader of the message: index 0 is "picture 1".
  return std::string(kind) + " " + std::to_string(index + 1);
}

}  // namespace

MotionContent MotionContent::LoadFolder(const std::string& contentFolder) {
  std::string path = contentFolder;
  // An empty folder stays empty, so the path becomes plain "motion.json" and not "/motion.json".
  if (!path.empty() && path.back() != '/') path += '/';
  path += FileName;
  return Parse(path, ReadContentFile(path));
}

MotionContent MotionContent::Parse(const std::string& fileName, std::string_view text) {
  // The false turns off the parser's exceptions; broken text comes back as a discarded value,
  // reported below as a ContentError.
  const Json document = Json::parse(text, nullptr, false);
  if (document.is_discarded()) throw ContentError(fileName, "", "", "is not valid JSON");
  Fields root(fileName, "", "", document);
  MotionContent motion;

  if (const Json* arrows = root.Find("hintArrows")) {
    Fields fields(fileName, "", "hintArrows.", *arrows);
    // The structure's own default serves as the fallback, so a field left out changes nothing.
    motion.hintArrows.speed = fields.Number("speed", motion.hintArrows.speed, 0);
    motion.hintArrows.distance = fields.Number("distance", motion.hintArrows.distance, 0);
    fields.RefuseUnknown();
  }

  // Two things of one name on one panel would share a widget id.
  std::set<std::pair<std::string, std::string>> ids;
  // Pictures and backdrops share this one set, so a backdrop cannot take the name of a picture on
  // the same parent. The same name on two parents is fine.
  auto claim = [&](Fields& fields, const std::string& parent, const std::string& name) {
    if (!ids.insert({parent, name}).second) {
      throw fields.Error("name", "\"" + name + "\" is used twice on \"" + parent + "\"");
    }
  };

  if (const Json* pictures = List(root, "pictures")) {
    for (std::size_t i = 0; i < pictures->size(); ++i) {
      Fields fields(fileName, Item("picture", i), "", (*pictures)[i]);
      Picture picture;
      picture.name = fields.Name("name");
      picture.parent = fields.Text("parent");
      claim(fields, picture.parent, picture.name);
      picture.picture = fields.Text("picture");
      // Has no default: leaving the axis out is an error, unlike the numbers below.
      const std::string axis = fields.Text("axis");
      if (axis == "horizontal") {
        picture.axis = Axis::Horizontal;
      } else if (axis == "vertical") {
        picture.axis = Axis::Vertical;
      } else {
        throw fields.Error("axis", "must be \"horizontal\" or \"vertical\", not \"" + axis + "\"");
      }
      picture.position.x = fields.Number("x", 0);
      picture.position.y = fields.Number("y", 0);
      // A negative speed would move away from the far bound for ever.
      picture.speed = fields.Number("speed", picture.speed, 0);
      picture.distance = fields.Number("distance", picture.distance, 0);
      fields.RefuseUnknown();
      motion.pictures.push_back(std::move(picture));
    }
  }

  if (const Json* backdrops = List(root, "backdrops")) {
    for (std::size_t i = 0; i < backdrops->size(); ++i) {
      Fields fields(fileName, Item("backdrop", i), "", (*backdrops)[i]);
      Backdrop backdrop;
      backdrop.name = fields.Name("name");
      backdrop.parent = fields.Text("parent");
      claim(fields, backdrop.parent, backdrop.name);
      backdrop.picture = fields.Text("picture");
      ParalaxMove::Settings& s = backdrop.settings;
      // The scroll only starts over beyond the maximum: a negative speed would run off for ever.
      s._speed = fields.Number("speed", s._speed, 0);
      s._maxImagePosition = fields.Number("maxImagePosition", s._maxImagePosition);
      s._minImagePosition = fields.Number("minImagePosition", s._minImagePosition);
      // Compared after defaults are filled in, so giving only one bound can fail against the
      // other's default. Equal bounds pass.
      if (s._minImagePosition > s._maxImagePosition) {
        throw fields.Error("minImagePosition", "must not be above maxImagePosition");
      }
      fields.RefuseUnknown();
      motion.backdrops.push_back(std::move(backdrop));
    }
  }
  // Last, once all three top-level fields have been looked up.
  root.RefuseUnknown();
  return motion;
}

}  // namespace tycoon
