#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Milestones.h"
#include "SimRecorder.h"
#include "platform/KeyValueStore.h"

namespace tycoon {

// The simulator's own bookkeeping in the game's save: play time, virtual time, the milestones and
// the chart. It is written in the same commits as the game's state, so that a killed run loses no
// more of it than of the game, and the virtual clock never goes back behind the game's own
// saved times. The small record under "SimStateKey" is written at every commit; the lists only
// grow, so they are kept in chunks under keys of their own, each written until it is full, and a
// commit costs a few kilobytes however long the game has run.
class SimBookkeeping {
 public:
  static constexpr const char* SimStateKey = "SimStateKey";
  // Every key of the bookkeeping begins with "Sim"; none of the game's does.
  static bool IsOwnKey(std::string_view key) { return key.substr(0, 3) == "Sim"; }

  struct State {
    double playSeconds = 0;
    long long utcMs = 0;  // the virtual time of the commit
    int runs = 0;
    int investorPurchases = 0;
    Milestones milestones;
    std::vector<SimRecorder::Sample> samples;
    std::vector<double> resets;
  };

  // Nothing when the save holds no bookkeeping. A damaged record, or one that does not match its
  // chunks, gives one warning naming the key and nothing: the bookkeeping starts afresh, the
  // game's own state is kept.
  static std::optional<State> Load(const KeyValueStore& store);

  // What a write reads, without copying the lists at every commit.
  struct View {
    double playSeconds;
    long long utcMs;
    int runs;
    int investorPurchases;
    const Milestones& milestones;
    const std::vector<SimRecorder::Sample>& samples;
    const std::vector<double>& resets;
  };

  // Writes what changed since the last Write into this store (the caller commits).
  void Write(KeyValueStore& store, const View& state);

 private:
  // How far a list has been written: whole chunks are never written again.
  struct Written {
    std::size_t fullChunks = 0;
    std::size_t items = 0;
  };
  Written _milestones, _samples, _resets;
};

}  // namespace tycoon
