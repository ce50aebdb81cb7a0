/*
 * Turns two authored JSON texts into a GameContent, or throws a ContentError at the first fault it
 * meets. Each text is parsed under a DocumentPlace, which gives syntax errors and repeated keys a
 * place; ListOf then takes out the one list, and ReadMine or ReadLock turns each element into a
 * typed item through an ObjectReader. The readers hold references into the parsed document, so it
 * has to outlive them, and RefuseUnknown must follow the last read of an object. Checks across
 * items, for shared save ids and shared covers, run once a list is complete.
 */
#include "game/ContentLoader.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <optional>
#include <set>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/ContentError.h"
#include "game/ContentFile.h"
#include "numerics/WholeNumberText.h"

namespace tycoon {
namespace {

using Json = nlohmann::json;

// An author's value in a message is cut to what a reader takes in: a 50 MB text must not become
// a 50 MB message.
std::string Shown(std::string_view text, std::size_t limit = 80) {
  // A text of exactly the limit stays whole; one of 100 gives its first 80 and then "... (100
  // characters)".
  if (text.size() <= limit) return std::string(text);
  return std::string(text.substr(0, limit)) + "... (" + std::to_string(text.size()) +
         " characters)";
}

std::string Quoted(std::string_view text) { return "\"" + Shown(text) + "\""; }
std::string Dumped(const Json& value) { return Shown(value.dump()); }

// Reads the fields of one JSON object, remembering which were read so that unknown ones can be
// refused: a misspelt field must not silently fall back to a default.
class ObjectReader {
 public:
  // The file name and the object are kept by reference, so both must outlive the reader; the item
  // and prefix are its own copies. The prefix is put before field names in messages: "manager."
  // makes "amount" read "manager.amount".
  ObjectReader(const std::string& file, std::string item, std::string prefix, const Json& object)
      : _file(file), _item(std::move(item)), _prefix(std::move(prefix)), _object(object) {}

  // Lets later messages carry the save id, which is itself read through this reader.
  void SetItem(std::string item) { _item = std::move(item); }

  // Being noreturn, it can end a function that returns a value, as in Int and ReadCurrency. An
  // empty field stays empty, so that no bare prefix such as "manager." shows up in the message.
  [[noreturn]] void Fail(std::string_view field, std::string problem) const {
    throw ContentError(_file, _item, field.empty() ? std::string() : _prefix + std::string(field),
                       std::move(problem));
  }

  // Only asks and does not mark the field as read: one that is present still has to be read, or
  // RefuseUnknown refuses it.
  bool Has(std::string_view key) const { return _object.contains(std::string(key)); }

  // The way to a value for all the typed readers below: it fails on a missing field and marks a
  // found one as known. The returned reference points into the document, not into the reader.
  const Json& Field(std::string_view key) {
    auto it = _object.find(std::string(key));
    if (it == _object.end()) Fail(key, "missing");
    _read.insert(std::string(key));
    return *it;
  }

  std::int32_t Int(std::string_view key) {
    const Json& value = Field(key);
    // Unsigned goes first because is_number_integer is also true for unsigned values, and one
    // beyond the signed 64-bit range would change its value when read as signed. A whole number
    // out of range, such as 2147483648, passes through the branches to the last Fail; 1.0 is a
    // floating-point number and is refused as not whole.
    if (value.is_number_unsigned()) {
      if (value.get<std::uint64_t>() <= std::uint64_t{std::numeric_limits<std::int32_t>::max()}) {
        return static_cast<std::int32_t>(value.get<std::uint64_t>());
      }
    } else if (value.is_number_integer()) {
      const auto v = value.get<std::int64_t>();
      if (v >= std::numeric_limits<std::int32_t>::min() &&
          v <= std::numeric_limits<std::int32_t>::max()) {
        return static_cast<std::int32_t>(v);
      }
    } else {
      Fail(key, "must be a whole number, not " + Dumped(value));
    }
    Fail(key, Dumped(value) + " is outside the 32-bit range");
  }

  // The minimum itself is accepted. `what` is the complaint, and the value is added to it:
  // "negative duration: -5".
  std::int32_t AtLeast(std::string_view key, std::int32_t minimum, std::string_view what) {
    const std::int32_t value = Int(key);
    if (value < minimum) Fail(key, std::string(what) + ": " + std::to_string(value));
    return value;
  }

  bool Bool(std::string_view key) {
    const Json& value = Field(key);
    if (!value.is_boolean()) Fail(key, "must be true or false, not " + Dumped(value));
    return value.get<bool>();
  }

  std::string Text(std::string_view key) {
    const Json& value = Field(key);
    if (!value.is_string()) Fail(key, "must be a text, not " + Dumped(value));
    std::string text = value.get<std::string>();
    if (text.empty()) Fail(key, "must not be empty");
    return text;
  }

  // An amount: a text of decimal digits, never negative ("007" reads 7).
  std::string Amount(std::string_view key) {
    const Json& value = Field(key);
    if (!value.is_string()) {
      Fail(key, "must be a text of decimal digits, not " + Dumped(value));
    }
    const std::string text = value.get<std::string>();
    // The parsed number serves the checks only; the author's text is returned unchanged, leading
    // zeros included.
    const auto number = WholeNumberText::Parse(text);
    if (!number) Fail(key, Quoted(text) + " is not a decimal whole number");
    if (number->sign() < 0) Fail(key, Quoted(text) + " is negative");
    return text;
  }

  float Factor(std::string_view key) {
    const Json& value = Field(key);
    if (!value.is_number()) Fail(key, "must be a number, not " + Dumped(value));
    const double factor = value.get<double>();
    // Checked as a double, before the narrowing to float. Both bounds are accepted, so 1 and 1000
    // pass and 0.99 fails; a NaN would compare false with either bound, hence the separate test
    // for finite values.
    if (!std::isfinite(factor) || factor < 1.0 || factor > 1000.0) {
      Fail(key, Dumped(value) + " is not a price factor from 1 to 1000");
    }
    return static_cast<float>(factor);
  }

  const Json& Object(std::string_view key) {
    const Json& value = Field(key);
    if (!value.is_object()) Fail(key, "must be an object, not " + Dumped(value));
    return value;
  }

  // Every field the object has but nobody read is a mistake of the author.
  void RefuseUnknown() const {
    for (auto it = _object.begin(); it != _object.end(); ++it) {
      // Looks at this object's own keys only. A nested object counts as read once Object has
      // returned it, and its own reader has to refuse what is unknown inside.
      if (_read.count(it.key()) == 0) Fail(it.key(), "unknown field");
    }
  }

  const std::string& File() const { return _file; }
  const std::string& Item() const { return _item; }

 private:
  const std::string& _file;
  std::string _item;
  std::string _prefix;
  const Json& _object;
  std::set<std::string> _read;
};

// Follows the library's parse of a document through its parser callback, so that an error the
// parser raises, or a key written twice (the library would keep the last one without a word),
// can be named by item and field like every other broken content: the top-level list's elements
// are the items ("mine 3"), the keys below an element its field ("manager.amount").
class DocumentPlace {
 public:
  DocumentPlace(const std::string& file, std::string_view kind) : _file(file), _kind(kind) {}

  // Every value is kept: the place is only followed.
  bool Follow(Json::parse_event_t event, const Json& parsed) {
    // Starts push a frame and ends pop it, so the stack always mirrors the objects and arrays open
    // at this point of the text.
    switch (event) {
      case Json::parse_event_t::object_start: Push(false); break;
      case Json::parse_event_t::array_start: Push(true); break;
      case Json::parse_event_t::object_end:
      case Json::parse_event_t::array_end: _frames.pop_back(); break;
      case Json::parse_event_t::key: Key(parsed.get_ref<const std::string&>()); break;
      case Json::parse_event_t::value: Element(); break;
    }
    return true;
  }

  // Has to be called while the frames still stand where the parser stopped, since the item and
  // field come from them.
  ContentError Broken(const Json::exception& error) const {
    const std::string what = Shown(error.what(), 200);
    // 406 is a number beyond what a double holds; the rest is broken JSON.
    return ContentError(_file, Item(), Field(), error.id == 406 ? what : "not valid JSON: " + what);
  }

 private:
  // One open object or array. An array's index is -1 until its first element begins; an object's
  // key is the latest one met, and its keys are all met so far, kept to catch a repeat.
  struct Frame {
    bool array = false;
    long long index = -1;
    std::string key;
    std::set<std::string> keys;
  };

  void Key(const std::string& key) {
    Frame& frame = _frames.back();
    frame.key = key;
    // insert reports false for a key already in this object. The same key in another object is
    // fine, as each has a frame of its own.
    if (!frame.keys.insert(key).second) {
      throw ContentError(_file, Item(), Field(), "written twice in one object");
    }
  }

  // Frame 0 is the document's object and frame 1 its list, whose index counts from 0: index 2
  // reads "mine 3". Before the first element, or outside a list, there is no item to name.
  std::string Item() const {
    if (_frames.size() < 2 || !_frames[1].array || _frames[1].index < 0) return "";
    return std::string(_kind) + " " + std::to_string(_frames[1].index + 1);
  }

  std::string Field() const {
    // The list's own key when outside its elements, else the keys below the element.
    const std::size_t from = _frames.size() >= 3 && _frames[1].array ? 2 : 0;
    std::string field;
    for (std::size_t i = from; i < _frames.size(); ++i) {
      // Arrays have no key, and an object just opened has none yet. With the frames {mines}, list,
      // {manager}, {amount}, the walk starts at the third and gives "manager.amount".
      if (_frames[i].array || _frames[i].key.empty()) continue;
      if (!field.empty()) field += ".";
      field += _frames[i].key;
    }
    return field;
  }

  // Counts plain values and, through Push, nested objects and arrays; a value in an object is
  // placed by its key instead.
  void Element() {
    if (!_frames.empty() && _frames.back().array) ++_frames.back().index;
  }
  void Push(bool array) {
    // Must come before the new frame is added: an object or array is itself an element of the
    // array around it. The third mine's opening brace moves the list's index from 1 to 2.
    Element();
    _frames.emplace_back();
    _frames.back().array = array;
  }

  const std::string& _file;
  std::string_view _kind;
  std::vector<Frame> _frames;
};

Json ParseDocument(const std::string& file, std::string_view text, std::string_view kind) {
  DocumentPlace place(file, kind);
  // Only the library's exceptions are translated here. The ContentError that Key throws for a
  // repeated key is not one of them and passes through with its own place.
  try {
    return Json::parse(text.begin(), text.end(),
                       [&place](int, Json::parse_event_t event, Json& parsed) {
                         return place.Follow(event, parsed);
                       });
  } catch (const Json::exception& error) {
    throw place.Broken(error);
  }
}

// The document's one list, under its one top-level field.
const Json& ListOf(const std::string& file, const Json& document, std::string_view key) {
  if (!document.is_object()) {
    throw ContentError(file, "", "", "must be an object with the field " + Quoted(key));
  }
  ObjectReader top(file, "", "", document);
  const Json& list = top.Field(key);
  if (!list.is_array()) top.Fail(key, "must be a list");
  top.RefuseUnknown();
  // Points into the document, so the caller must keep the document alive while it uses the list.
  return list;
}

// Names must match exactly: "gold" is refused, with the accepted names in the message.
BoostCurrency ReadCurrency(ObjectReader& reader) {
  const std::string name = reader.Text("currency");
  if (name == "Dollars") return BoostCurrency::Dollars;
  if (name == "Gold") return BoostCurrency::Gold;
  if (name == "Advertising") return BoostCurrency::Advertising;
  reader.Fail("currency", "unknown currency " + Quoted(name) +
                              " (expected Dollars, Gold or Advertising)");
}

// The fields every staff offer has; the insider also has its multiplier.
template <class Offer>
Offer ReadOffer(const std::string& file, const std::string& item, std::string_view key,
                const Json& object, std::int32_t id) {
  // The dotted prefix and the mine's item make an offer's faults read as the mine's, for example
  // "manager.amount" in "mine 3 (save id 7)".
  ObjectReader reader(file, item, std::string(key) + ".", object);
  Offer offer;
  offer._id = id;
  offer._name = reader.Text("name");
  offer._sprite = reader.Text("picture");
  offer._currency = ReadCurrency(reader);
  // A video offer has no price; one written anyway must still be a whole number.
  if (offer._currency != BoostCurrency::Advertising || reader.Has("amount")) {
    offer._amount = reader.Amount("amount");
  }
  // Lets one template serve offer types with and without this member. For a type without it, a
  // written "multiplier" stays unread and is refused as unknown.
  if constexpr (requires { offer._multiplier; }) {
    offer._multiplier = reader.AtLeast("multiplier", 1, "an income factor must be at least 1");
  }
  reader.RefuseUnknown();
  return offer;
}

// Positions count from 0 in the code and from 1 in messages: position 2 with save id 7 gives "mine
// 3 (save id 7)".
std::string ItemName(std::string_view kind, std::size_t position,
                     std::optional<std::int32_t> saveId) {
  std::string name = std::string(kind) + " " + std::to_string(position + 1);
  if (saveId) name += " (save id " + std::to_string(*saveId) + ")";
  return name;
}

MineContent ReadMine(const std::string& file, std::size_t position, const Json& object) {
  const std::string anonymous = ItemName("mine", position, std::nullopt);
  if (!object.is_object()) throw ContentError(file, anonymous, "", "must be an object");
  ObjectReader reader(file, anonymous, "", object);
  MineContent mine;
  MineData& data = mine.data;
  // Read first, so that every later fault can name the mine by its save id; until then only its
  // position is known.
  data._saveId = reader.Int("saveId");
  const std::string item = ItemName("mine", position, data._saveId);
  reader.SetItem(item);
  data._mineAsset._mineNameKey = reader.Text("nameKey");
  const std::string tab = reader.Text("tab");
  const auto parsedTab = MineTabs::FromName(tab);
  if (!parsedTab) reader.Fail("tab", "unknown tab " + Quoted(tab) + " (expected Coins, NFT, ICO or Business)");
  mine.tab = *parsedTab;
  data._incomeString = reader.Amount("income");
  data._upgradeCostString = reader.Amount("price");
  // Zero is allowed here, whereas the optimizer's factor below starts at 1.
  data._duration = reader.AtLeast("duration", 0, "negative duration");
  data._upgradeCoefficientFloat = reader.Factor("priceFactor");
  data._isFirstMine = reader.Bool("isFirstMine");
  data._upgrade2MultiplierInt =
      reader.AtLeast("optimizerFactor", 1, "an income factor must be at least 1");
  // The offers' identifiers are not read by the game; the mine's save id names them.
  data._managerAsset =
      ReadOffer<ManagerAsset>(file, item, "manager", reader.Object("manager"), data._saveId);
  data._optimizerAsset =
      ReadOffer<OptimizerAsset>(file, item, "optimizer", reader.Object("optimizer"), data._saveId);
  data._insiderAsset =
      ReadOffer<InsiderAsset>(file, item, "insider", reader.Object("insider"), data._saveId);
  reader.RefuseUnknown();
  return mine;
}

LockContent ReadLock(const std::string& file, std::size_t position, const Json& object) {
  const std::string anonymous = ItemName("lock", position, std::nullopt);
  if (!object.is_object()) throw ContentError(file, anonymous, "", "must be an object");
  ObjectReader reader(file, anonymous, "", object);
  LockContent lock;
  lock.data._saveId = reader.Int("saveId");
  reader.SetItem(ItemName("lock", position, lock.data._saveId));
  lock.data._unlockCostString = reader.Amount("price");
  // "NFT" covers the whole tab, "NFT/secondHalf" the second half of its mines.
  const std::string covers = reader.Text("covers");
  const auto slash = covers.find('/');
  // With no slash, find gives npos and substr takes the whole text. "NFT/secondHalf" splits at 3
  // into "NFT" and "secondHalf".
  const std::string tabName = covers.substr(0, slash);
  const auto tab = MineTabs::FromName(tabName);
  if (!tab) reader.Fail("covers", "unknown tab " + Quoted(tabName) + " in " + Quoted(covers));
  lock.tab = *tab;
  if (slash != std::string::npos) {
    // The rest must match in full, so "NFT/" and "NFT/secondHalf/x" are both refused.
    if (covers.substr(slash + 1) != "secondHalf") {
      reader.Fail("covers", Quoted(covers) + " is neither a tab nor a tab's \"/secondHalf\"");
    }
    lock.part = LockContent::Part::SecondHalf;
  }
  lock.data._covers = covers;
  reader.RefuseUnknown();
  return lock;
}

template <class Item>
void RefuseDuplicateSaveIds(const std::string& file, std::string_view kind,
                            const std::vector<Item>& items) {
  std::map<std::int32_t, std::size_t> seen;
  for (std::size_t i = 0; i < items.size(); ++i) {
    const std::int32_t id = items[i].data._saveId;
    // emplace leaves an existing entry alone, so on a repeat `it` leads to the first user of the
    // id. With ids 4, 7, 4 the third item is blamed and the first is named as the owner.
    auto [it, added] = seen.emplace(id, i);
    if (!added) {
      throw ContentError(file, ItemName(kind, i, id), "saveId",
                         "save id " + std::to_string(id) + " is already used by " +
                             std::string(kind) + " " + std::to_string(it->second + 1) +
                             "; their saved states would mix");
    }
  }
}

// A cover shows or hides what it keeps closed by its own lock's state alone, so two locks over
// the same part would undo each other.
void RefuseSharedCovers(const std::string& file, const std::vector<LockContent>& locks) {
  for (std::size_t i = 0; i < locks.size(); ++i) {
    // Compares each lock with the earlier ones only, so a pair is met once and the later lock is
    // the one reported.
    for (std::size_t j = 0; j < i; ++j) {
      if (locks[j].tab == locks[i].tab && locks[j].part == locks[i].part) {
        throw ContentError(file, ItemName("lock", i, locks[i].data._saveId), "covers",
                           Quoted(locks[i].data._covers) + " is already covered by lock " +
                               std::to_string(j + 1) + "; one part takes one lock");
      }
    }
  }
}

}  // namespace

GameContent ContentLoader::LoadFolder(const std::string& folder) {
  // "data" becomes "data/", while "data/" stays as it is; an empty folder adds no slash, which
  // would otherwise point at the root.
  const std::string prefix = folder.empty() || folder.back() == '/' ? folder : folder + "/";
  const std::string minesPath = prefix + std::string(MinesFileName);
  const std::string locksPath = prefix + std::string(LocksFileName);
  // Both files are read before either is parsed, so an unreadable locks file is reported ahead of
  // a fault inside the mines.
  const std::string minesText = ReadContentFile(minesPath);
  const std::string locksText = ReadContentFile(locksPath);
  return Parse(minesPath, minesText, locksPath, locksText);
}

GameContent ContentLoader::Parse(const std::string& minesName, std::string_view minesText,
                                 const std::string& locksName, std::string_view locksText) {
  GameContent content;

  const Json minesDocument = ParseDocument(minesName, minesText, "mine");
  const Json& mines = ListOf(minesName, minesDocument, "mines");
  // An empty mine list is refused; an empty lock list is accepted below.
  if (mines.empty()) throw ContentError(minesName, "", "mines", "the mine list is empty");
  for (std::size_t i = 0; i < mines.size(); ++i) {
    content.mines.push_back(ReadMine(minesName, i, mines[i]));
  }
  RefuseDuplicateSaveIds(minesName, "mine", content.mines);

  const Json locksDocument = ParseDocument(locksName, locksText, "lock");
  const Json& locks = ListOf(locksName, locksDocument, "locks");
  for (std::size_t i = 0; i < locks.size(); ++i) {
    content.locks.push_back(ReadLock(locksName, i, locks[i]));
  }
  // Mines and locks are checked apart, so a mine and a lock may have the same save id.
  RefuseDuplicateSaveIds(locksName, "lock", content.locks);
  RefuseSharedCovers(locksName, content.locks);
  return content;
}

}  // namespace tycoon
