#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <ostream>
#include <vector>

namespace tycoon {

// Where a run's money came from and what its player did with videos and investors, day by day
// (day 1 is the first 24 hours since the first start). Amounts are doubles: the figures are for
// reading, not for paying.
class IncomeLedger {
 public:
  enum class Source { MineCycles, AcceleratorExtra, Offline, OfflineExtra, FutureIncome };
  static constexpr std::size_t SourceCount = 5;
  enum class Video { Accelerator, Offline, FutureIncome, Gold, Staff };
  static constexpr std::size_t VideoCount = 5;

  struct Day {
    std::array<double, SourceCount> income{};
    std::array<int, VideoCount> videos{};
    int investorResets = 0;  // investors bought with money, resetting the mines
    int investorsByGold = 0;
    double Earned() const;
    // What the videos brought: the accelerator's and the offline income's extra, future income.
    double FromVideos() const;
    int Videos() const;
  };

  // A daily video budget; unset: no limit.
  explicit IncomeLedger(std::optional<int> videosPerDay = std::nullopt)
      : _videosPerDay(videosPerDay) {}

  void Earn(double atSeconds, Source source, double amount);
  // A money increase while the accelerator triples mine cycles: a third is the cycle's own.
  void EarnFromMines(double atSeconds, double amount, bool accelerated);
  void EarnOffline(double atSeconds, double amount, bool tripled);

  bool MayWatch(double atSeconds) const;
  void Watched(double atSeconds, Video kind);
  void InvestorsBought(double atSeconds, bool byGold);

  const std::vector<Day>& Days() const { return _days; }
  Day Total() const;

  // One line per day and a total line: income by source, videos by kind, investor purchases.
  void Print(std::ostream& out) const;

 private:
  Day& At(double atSeconds);
  const Day* Find(double atSeconds) const;

  std::optional<int> _videosPerDay;
  std::vector<Day> _days;
};

}  // namespace tycoon
