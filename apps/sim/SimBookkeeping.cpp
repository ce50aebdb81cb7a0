/*
 * Stores the simulator's progress in the game's key-value store and reads it back. Write brings
 * three growing lists up to date, cut into chunks under numbered keys, then writes a small record
 * with their counts; Load starts from that record and fetches chunks until each count is met, so
 * record and chunks must be committed together. A SimBookkeeping object remembers how far it has
 * written, so it must go on with the same store and the same lists. Inside Load, damage travels as
 * an exception and ends as a warning with no state.
 */
#include "SimBookkeeping.h"

#include <algorithm>
#include <stdexcept>
#include <type_traits>

#include <nlohmann/json.hpp>

#include "engine/Log.h"

namespace tycoon {
namespace {

using Json = nlohmann::json;

// Items per key. Reading takes the chunks at whatever length they have, so only writing depends on
// this number.
constexpr std::size_t ChunkSize = 32;
// A record with another version is refused as damaged, so raising this number needs a reader for
// the older layout as well.
constexpr int Version = 2;
constexpr const char* MilestonesKey = "SimMilestonesKey";
constexpr const char* SamplesKey = "SimSamplesKey";
constexpr const char* ResetsKey = "SimResetsKey";

struct Damaged : std::runtime_error {
  using std::runtime_error::runtime_error;
};

Json SampleJson(const SimRecorder::Sample& s) {
  // The position is the only label a number has, so this order must match SampleFromJson; a
  // seventh value would also make existing saves fail its size check.
  return Json::array({s.playSeconds, s.moneyLog10, s.incomeLog10, s.money, s.income, s.investors});
}

SimRecorder::Sample SampleFromJson(const Json& json) {
  if (!json.is_array() || json.size() != 6) throw Damaged("a chart sample is not six numbers");
  for (const Json& n : json) {
    if (!n.is_number()) throw Damaged("a chart sample is not six numbers");
  }
  return {json[0].get<double>(), json[1].get<double>(), json[2].get<double>(),
          json[3].get<double>(), json[4].get<double>(), json[5].get<double>()};
}

template <typename T>
T Field(const Json& state, const char* key) {
  const auto it = state.find(key);
  if (it == state.end()) throw Damaged(std::string("field \"") + key + "\" is missing");
  // A whole number passes as a double, but 5.5 or even 5.0 is refused for an integer field instead
  // of being cut short.
  const bool fits = std::is_floating_point_v<T> ? it->is_number() : it->is_number_integer();
  if (!fits) throw Damaged(std::string("field \"") + key + "\" is " + it->type_name());
  return it->get<T>();
}

// Writes the chunks from the first one not yet full; the last one may be partial.
template <typename Written, typename T, typename ToJson>
void WriteChunks(KeyValueStore& store, const char* key, const std::vector<T>& items,
                 Written& written, ToJson toJson) {
  // An equal length is taken as no change; an item altered in place would not be noticed.
  if (items.size() == written.items) return;
  written.items = items.size();
  std::size_t& fullChunks = written.fullChunks;
  // With 70 items chunks 0 and 1 are full and chunk 2 holds the last 6, so fullChunks becomes 2.
  // At 75 items only chunk 2 is written again, now with 11. A new object starts at 0 and writes
  // its lists once in full.
  for (std::size_t chunk = fullChunks; chunk * ChunkSize < items.size(); ++chunk) {
    Json list = Json::array();
    const std::size_t end = std::min(items.size(), (chunk + 1) * ChunkSize);
    for (std::size_t i = chunk * ChunkSize; i < end; ++i) list.push_back(toJson(items[i]));
    store.SetString(key + std::to_string(chunk), list.dump());
    if (end - chunk * ChunkSize == ChunkSize) fullChunks = chunk + 1;
  }
}

template <typename T, typename FromJson>
std::vector<T> ReadChunks(const KeyValueStore& store, const char* key, long long count,
                          FromJson fromJson) {
  if (count < 0) throw Damaged(std::string("the count of ") + key + " is negative");
  std::vector<T> items;
  for (std::size_t chunk = 0; items.size() < static_cast<std::size_t>(count); ++chunk) {
    const std::string name = key + std::to_string(chunk);
    const Json list = Json::parse(store.GetString(name, ""), nullptr, false);
    // A failed parse gives a discarded value instead of throwing, and that is not an array. An
    // empty list is refused too, as a chunk is read only while items are still due.
    if (!list.is_array() || list.empty()) throw Damaged(name + " is missing or not a list");
    for (const Json& item : list) {
      if (items.size() == static_cast<std::size_t>(count)) break;
      items.push_back(fromJson(item));
    }
  }
  return items;
}

SimBookkeeping::State Read(const KeyValueStore& store, const std::string& text) {
  const Json state = Json::parse(text, nullptr, false);
  if (!state.is_object()) throw Damaged("it is not a JSON object");
  SimBookkeeping::State read;
  read.playSeconds = Field<double>(state, "playSeconds");
  read.utcMs = Field<long long>(state, "utcMs");
  read.runs = Field<int>(state, "runs");
  read.investorPurchases = Field<int>(state, "investorPurchases");
  // Such a record carries its lists inline. The next Write replaces it with the chunked form, as
  // it uses the same key.
  if (!state.contains("version")) {
    // Written whole at the end of each run, before the bookkeeping was split into chunks.
    read.milestones = Milestones::FromOldJson(state.value("milestones", Json::object()));
    for (const Json& s : state.value("samples", Json::array())) {
      read.samples.push_back(SampleFromJson(s));
    }
    read.resets = state.value("resets", std::vector<double>{});
    return read;
  }
  if (Field<int>(state, "version") != Version) throw Damaged("its version is unknown");
  read.milestones = Milestones::FromEntries(
      ReadChunks<Milestones::Entry>(store, MilestonesKey, Field<long long>(state, "milestones"),
                                    Milestones::EntryFromJson),
      state.value("keysWithoutEntry", std::vector<std::string>{}));
  read.samples = ReadChunks<SimRecorder::Sample>(store, SamplesKey,
                                                 Field<long long>(state, "samples"), SampleFromJson);
  read.resets = ReadChunks<double>(store, ResetsKey, Field<long long>(state, "resets"),
                                   [](const Json& t) {
                                     if (!t.is_number()) throw Damaged("a reset is not a number");
                                     return t.get<double>();
                                   });
  return read;
}

}  // namespace

std::optional<SimBookkeeping::State> SimBookkeeping::Load(const KeyValueStore& store) {
  const std::string text = store.GetString(SimStateKey, "");
  if (text.empty()) return std::nullopt;
  try {
    // The state is returned only when whole; an exception half way through leaves no partial lists
    // for the caller.
    return Read(store, text);
  } catch (const std::exception& damaged) {
    // Damaged (our own check) or nlohmann's type and range errors: the same for the player.
    Log::Warning(std::string("[tycoon-sim] the simulator's bookkeeping under ") + SimStateKey +
                 " is damaged (" + damaged.what() +
                 "); it starts afresh, the game's own state is kept");
    return std::nullopt;
  }
}

void SimBookkeeping::Write(KeyValueStore& store, const View& state) {
  WriteChunks(store, MilestonesKey, state.milestones.Entries(), _milestones,
              [](const auto& e) { return Milestones::ToJson(e); });
  WriteChunks(store, SamplesKey, state.samples, _samples, SampleJson);
  WriteChunks(store, ResetsKey, state.resets, _resets, [](double t) { return Json(t); });
  Json record = {{"version", Version},
                       {"playSeconds", state.playSeconds},
                       {"utcMs", state.utcMs},
                       {"runs", state.runs},
                       {"investorPurchases", state.investorPurchases},
                       {"milestones", state.milestones.Entries().size()},
                       {"samples", state.samples.size()},
                       {"resets", state.resets.size()}};
  if (auto keys = state.milestones.KeysWithoutEntry(); !keys.empty()) {
    record["keysWithoutEntry"] = std::move(keys);
  }
  store.SetString(SimStateKey, record.dump());
}

}  // namespace tycoon
