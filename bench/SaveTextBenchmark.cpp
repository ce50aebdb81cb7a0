// What checking a save text costs at its worst: the three texts of a few bytes that unpack to
// gigabytes (refused as too large while they unpack) and the largest text a save may be, with
// the time of each read and the most memory it held at once (peak_bytes).
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <new>
#include <random>
#include <string>
#include <vector>

#include "savefile/SaveText.h"

namespace {

// Every allocation of this program is counted, so that a read's peak is measured, not guessed.
std::atomic<std::size_t> g_live{0};
std::atomic<std::size_t> g_peak{0};

}  // namespace

// The replaced pair allocates with malloc and frees with free; GCC cannot see that they match.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

void* operator new(std::size_t size) {
  void* block = std::malloc(size + sizeof(std::max_align_t));
  if (block == nullptr) throw std::bad_alloc();
  *static_cast<std::size_t*>(block) = size;
  const std::size_t live = g_live += size;
  std::size_t peak = g_peak.load();
  while (live > peak && !g_peak.compare_exchange_weak(peak, live)) {
  }
  return static_cast<char*>(block) + sizeof(std::max_align_t);
}
void operator delete(void* pointer) noexcept {
  if (pointer == nullptr) return;
  void* block = static_cast<char*>(pointer) - sizeof(std::max_align_t);
  g_live -= *static_cast<std::size_t*>(block);
  std::free(block);
}
void operator delete(void* pointer, std::size_t) noexcept { operator delete(pointer); }

namespace tycoon {
namespace {

std::string Fixture(const char* name) {
  std::ifstream in(std::string(TYCOON_SOURCE_DIR) + "/tests/savefile/fixtures/" + name,
                   std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The largest save text there may be: values that do not compress, up to the text's limit.
std::string LargestText() {
  std::vector<StorageBackend::Entry> entries;
  std::mt19937 random(5);
  for (int i = 0; i < 1000; ++i) {
    std::string value;
    for (int b = 0; b < 2700; ++b) value += static_cast<char>('0' + random() % 10);
    entries.push_back({"SimSamplesKey" + std::to_string(i), value});
  }
  return SaveText::Write(entries, "0.1.0", "2026-12-24 06:50:00Z");
}

// As many entries as may be, folding into a small text, unpacking to `valueLength` bytes each.
std::string MostEntries(std::size_t valueLength) {
  std::vector<StorageBackend::Entry> entries;
  for (std::size_t i = 0; i < SaveText::MaxEntries; ++i) {
    entries.push_back({"K" + std::to_string(i), std::string(valueLength, 'x')});
  }
  return SaveText::Write(entries, "0.1.0", "2026-12-24 06:50:00Z");
}

void Read(benchmark::State& state, const std::string& text) {
  std::size_t peak = 0;
  for (auto _ : state) {
    const std::size_t before = g_live.load();
    g_peak = before;
    auto read = SaveText::Read(text);
    benchmark::DoNotOptimize(read);
    peak = std::max(peak, g_peak.load() - before);
  }
  state.counters["text_bytes"] = static_cast<double>(text.size());
  state.counters["peak_bytes"] = static_cast<double>(peak);
}

void BM_ReadHugeAmountBomb(benchmark::State& state) {
  Read(state, Fixture("bomb-huge-amount.save.txt"));
}
void BM_ReadManyEntriesBomb(benchmark::State& state) {
  Read(state, Fixture("bomb-many-entries.save.txt"));
}
void BM_ReadOneKeyManyTimesBomb(benchmark::State& state) {
  Read(state, Fixture("bomb-one-key-many-times.save.txt"));
}
void BM_ReadLargestSave(benchmark::State& state) {
  static const std::string text = LargestText();
  Read(state, text);
}

// 50 000 entries unpacking to 7.5 MB: accepted; to 8.5 MB: refused at the 8 MB limit.
void BM_ReadMostEntriesAccepted(benchmark::State& state) {
  static const std::string text = MostEntries(140);
  Read(state, text);
}
void BM_ReadMostEntriesPastTheLimit(benchmark::State& state) {
  static const std::string text = MostEntries(160);
  Read(state, text);
}

BENCHMARK(BM_ReadMostEntriesAccepted)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadMostEntriesPastTheLimit)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadHugeAmountBomb)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadManyEntriesBomb)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadOneKeyManyTimesBomb)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadLargestSave)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tycoon
