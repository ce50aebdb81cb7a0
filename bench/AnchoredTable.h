#pragma once

// A console reporter that also prints, at the end of the run, each figure next to its anchor:
// benchmarks named "OP/SIZE/ours" and "OP/SIZE/ANCHOR" (mpq, mpz_get_str, ...) form one row with
// the ratio ours / anchor. Both were measured in this run, on the same operands. With
// --benchmark_repetitions each side shows its fastest repetition: on a shared machine the other
// loads only ever add time.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <unistd.h>
#include <map>
#include <string>
#include <vector>

namespace tycoon::bench {

class AnchoredTable final : public benchmark::ConsoleReporter {
 public:
  // Colours only on a terminal, so that a saved run reads as plain text.
  AnchoredTable() : ConsoleReporter(isatty(fileno(stdout)) ? OO_Defaults : OO_Tabular) {}

  void ReportRuns(const std::vector<Run>& reports) override {
    ConsoleReporter::ReportRuns(reports);
    for (const Run& run : reports) {
      if (run.error_occurred || run.run_type != Run::RT_Iteration) continue;
      const std::string name = run.benchmark_name();
      const auto slash = name.rfind('/');
      if (slash == std::string::npos) continue;
      const std::string row = name.substr(0, slash);
      const std::string side = name.substr(slash + 1);
      if (_rows.find(row) == _rows.end()) _order.push_back(row);
      Row& r = _rows[row];
      // The thread's own CPU time: what a shared machine's other loads take from the wall clock
      // while this one waits for a core is not the operation's.
      const double ns = run.GetAdjustedCPUTime() * NanosecondsPer(run.time_unit);
      const auto fastest = [ns](double& kept) { kept = kept > 0 && kept < ns ? kept : ns; };
      if (side == "ours") {
        fastest(r.ours);
      } else {
        fastest(r.anchor);
        r.anchorName = side;
      }
    }
  }

  void Finalize() override {
    ConsoleReporter::Finalize();
    std::printf("\n| operation | size | ours | anchor | ratio |\n|---|---|---|---|---|\n");
    for (const std::string& row : _order) {
      const Row& r = _rows[row];
      if (r.ours <= 0 || r.anchor <= 0) continue;
      const auto slash = row.rfind('/');
      std::printf("| %s | %s | %s | %s %s | %.2fx |\n", row.substr(0, slash).c_str(),
                  row.substr(slash + 1).c_str(), Time(r.ours).c_str(), r.anchorName.c_str(),
                  Time(r.anchor).c_str(), r.ours / r.anchor);
    }
    std::fflush(stdout);
  }

 private:
  struct Row {
    double ours = 0;
    double anchor = 0;
    std::string anchorName;
  };

  static double NanosecondsPer(benchmark::TimeUnit unit) {
    switch (unit) {
      case benchmark::kSecond: return 1e9;
      case benchmark::kMillisecond: return 1e6;
      case benchmark::kMicrosecond: return 1e3;
      default: return 1;
    }
  }

  static std::string Time(double ns) {
    char text[32];
    if (ns < 1e3) {
      std::snprintf(text, sizeof text, "%.0f ns", ns);
    } else if (ns < 1e6) {
      std::snprintf(text, sizeof text, "%.2f µs", ns / 1e3);
    } else {
      std::snprintf(text, sizeof text, "%.2f ms", ns / 1e6);
    }
    return text;
  }

  std::map<std::string, Row> _rows;
  std::vector<std::string> _order;
};

}  // namespace tycoon::bench
