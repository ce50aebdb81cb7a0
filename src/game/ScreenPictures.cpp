/*
 * Reads the screens' picture names from a JSON text and accepts it only when the expected groups
 * and fields are there and nothing else is. Load builds the path and reads the file, and Parse
 * takes one Group at a time: the constructor finds the object, Picture fetches its fields and
 * RefuseUnknown then looks for leftovers. A fault throws a ContentError, so a caller gets either a
 * complete ScreenPictures or none.
 */
#include "game/ScreenPictures.h"

#include <set>

#include <nlohmann/json.hpp>

#include "game/ContentError.h"
#include "game/ContentFile.h"

namespace tycoon {
namespace {

using Json = nlohmann::json;

// One group of picture names: every listed field a non-empty text, nothing else in it.
class Group {
 public:
  // The group keeps a reference to the file name and a pointer into root, so both must outlive it.
  Group(const std::string& file, const Json& root, const std::string& name) : _file(file), _name(name) {
    auto it = root.find(name);
    if (it == root.end()) throw ContentError(_file, "", name, "missing");
    if (!it->is_object()) throw ContentError(_file, "", name, "must be an object of picture names");
    _object = &*it;
  }

  std::string Picture(const std::string& key) {
    // Noted as read so that RefuseUnknown accepts it; a field not asked for through Picture counts
    // as unknown.
    _read.insert(key);
    auto it = _object->find(key);
    if (it == _object->end()) throw ContentError(_file, "", _name + "." + key, "missing");
    // The type is tested first because get<std::string> throws the library's own exception for a
    // value that is not a text. A 5 here gives "must be a picture name, not 5".
    if (!it->is_string() || it->get<std::string>().empty()) {
      throw ContentError(_file, "", _name + "." + key, "must be a picture name, not " + it->dump());
    }
    return it->get<std::string>();
  }

  // Call this after the group's last Picture call, or a valid field not yet read would be refused.
  void RefuseUnknown() const {
    for (auto it = _object->begin(); it != _object->end(); ++it) {
      if (!_read.contains(it.key())) throw ContentError(_file, "", _name + "." + it.key(), "unknown field");
    }
  }

 private:
  const std::string& _file;
  std::string _name;
  const Json* _object = nullptr;
  std::set<std::string> _read;
};

}  // namespace

ScreenPictures ScreenPictures::Parse(const std::string& name, std::string_view text) {
  // The last argument turns exceptions off, so a text that does not parse comes back as a
  // discarded value.
  const Json root = Json::parse(text, nullptr, false);
  if (root.is_discarded()) throw ContentError(name, "", "", "is not valid JSON");
  if (!root.is_object()) throw ContentError(name, "", "", "must be an object");
  ScreenPictures pictures;

  Group bottom(name, root, "bottomPanel");
  pictures.bottomPanel.selected = bottom.Picture("selected");
  pictures.bottomPanel.unselected = bottom.Picture("unselected");
  pictures.bottomPanel.assetsBackground = bottom.Picture("assetsBackground");
  pictures.bottomPanel.investorsBackground = bottom.Picture("investorsBackground");
  bottom.RefuseUnknown();

  Group tabs(name, root, "assetsTabs");
  pictures.assetsTabs.selected = tabs.Picture("selected");
  pictures.assetsTabs.unselected = tabs.Picture("unselected");
  tabs.RefuseUnknown();

  Group lock(name, root, "lockButton");
  pictures.lockButton.available = lock.Picture("available");
  pictures.lockButton.unavailable = lock.Picture("unavailable");
  lock.RefuseUnknown();

  Group shortage(name, root, "shortageDialog");
  pictures.shortageDialog.goldIcon = shortage.Picture("goldIcon");
  shortage.RefuseUnknown();

  Group mine(name, root, "minePanel");
  pictures.minePanel.defaultInsiderIcon = mine.Picture("defaultInsiderIcon");
  pictures.minePanel.defaultManagerIcon = mine.Picture("defaultManagerIcon");
  pictures.minePanel.defaultOptimizerIcon = mine.Picture("defaultOptimizerIcon");
  pictures.minePanel.openButtonEnabled = mine.Picture("openButtonEnabled");
  pictures.minePanel.openButtonDisabled = mine.Picture("openButtonDisabled");
  mine.RefuseUnknown();

  Group staff(name, root, "staffDialogs");
  pictures.staffDialogs.money = staff.Picture("money");
  pictures.staffDialogs.gold = staff.Picture("gold");
  staff.RefuseUnknown();

  // These names must match the groups read above: a new group missing from this list would be read
  // and then refused as unknown.
  for (auto it = root.begin(); it != root.end(); ++it) {
    const std::string& key = it.key();
    if (key != "bottomPanel" && key != "assetsTabs" && key != "lockButton" &&
        key != "shortageDialog" && key != "minePanel" && key != "staffDialogs") {
      throw ContentError(name, "", key, "unknown field");
    }
  }
  return pictures;
}

ScreenPictures ScreenPictures::Load(const std::string& folder) {
  // "content" and "content/" both give "content/screens.json", and an empty folder gives
  // "screens.json" alone.
  const std::string path =
      (folder.empty() || folder.back() == '/' ? folder : folder + "/") + std::string(FileName);
  return Parse(path, ReadContentFile(path));
}

}  // namespace tycoon
