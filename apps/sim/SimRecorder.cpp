/*
 * Turns the recorded samples, investor purchases and tab stretches into a CSV table and an SVG
 * chart. Both writers build the whole text in memory from the recorder's lists and hand it to one
 * helper, which writes it in one go and reports failure. The chart first derives its scales from
 * the samples, then maps times and logarithms to pixels through two small functions that its later
 * layers share. Neither writer changes the recorder, so they can run in either order, once the
 * lists are filled.
 */
#include "SimRecorder.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>

namespace tycoon {
namespace {

// The format must take exactly one double. Text beyond 63 characters is cut off by snprintf
// instead of running past the buffer.
std::string Number(double value, const char* format = "%.6g") {
  char text[64];
  std::snprintf(text, sizeof text, format, value);
  return text;
}

// Works character by character on the input, so the ampersand of a replacement just added is not
// itself replaced again.
std::string Escape(const std::string& text) {
  std::string out;
  for (char c : text) {
    switch (c) {
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '&': out += "&amp;"; break;
      case '"': out += "&quot;"; break;
      default: out += c;
    }
  }
  return out;
}

// Binary mode keeps the line ends as they are on every platform. The error text is touched on
// failure only.
bool WriteFile(const std::string& path, const std::string& text, std::string& error) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << text;
  // Closing flushes the buffer, so a full disk may show up only here; the stream is therefore
  // tested after the close, not after the write.
  out.close();
  if (!out) {
    error = "cannot write " + path;
    return false;
  }
  return true;
}

}  // namespace

// The figures go out unchecked, so an infinite amount appears as inf here, while the chart draws
// it at zero.
bool SimRecorder::WriteCsv(const std::string& path, std::string& error) const {
  std::ostringstream csv;
  csv << "play_seconds,money,income_per_second,investors,money_log10,income_log10\n";
  for (const Sample& s : _samples) {
    csv << Number(s.playSeconds, "%.1f") << ',' << Number(s.money, "%.6e") << ','
        << Number(s.income, "%.6e") << ',' << Number(s.investors, "%.0f") << ','
        << Number(s.moneyLog10, "%.4f") << ',' << Number(s.incomeLog10, "%.4f") << '\n';
  }
  return WriteFile(path, csv.str(), error);
}

// SVG paints in document order, so the order of the steps is the layering: grid, tab bands,
// purchase lines, curves, and last the frame and legend.
bool SimRecorder::WriteSvg(const std::string& path, const std::string& title,
                           std::string& error) const {
  const double width = 960, height = 540, left = 70, right = 20, top = 40, bottom = 50;
  const double plotW = width - left - right, plotH = height - top - bottom;
  // Only finite figures count towards the scales, and the grid has a bounded number of lines
  // whatever the amounts: a scale from an unchecked double once made the grid loop endless.
  auto finite = [](double value) { return std::isfinite(value) ? value : 0.0; };
  // Starting at 1 keeps the divisions by tMax and yMax valid when there are no samples or all of
  // them are zero.
  double tMax = 1, yMax = 1;
  for (const Sample& s : _samples) {
    tMax = std::max(tMax, finite(s.playSeconds));
    yMax = std::max({yMax, finite(s.moneyLog10), finite(s.incomeLog10)});
  }
  // Rounds up to a multiple of three: a highest logarithm of 20.5 gives 21.
  yMax = std::ceil(yMax / 3) * 3;
  constexpr double MaxGridLines = 16;
  // Hours for short runs, days for long ones.
  const bool days = tMax > 2 * 86400;
  const double unit = days ? 86400 : 3600;
  const double tUnits = tMax / unit;
  // Time 0 lands at 70 and tMax at 940. SVG counts y downwards, so the next function flips the
  // scale: logarithm 0 lands at 490 and yMax at 40.
  auto x = [&](double t) { return left + plotW * t / tMax; };
  auto y = [&](double log10) { return top + plotH * (1 - log10 / yMax); };

  std::ostringstream svg;
  svg << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << width << "\" height=\"" << height
      << "\" font-family=\"sans-serif\" font-size=\"12\">\n"
      << "<rect width=\"100%\" height=\"100%\" fill=\"white\"/>\n"
      << "<text x=\"" << left << "\" y=\"24\" font-size=\"15\">" << Escape(title) << "</text>\n";
  // Horizontal grid: every third power of ten, labelled like the game's suffixes step.
  const double yStep =
      std::max(yMax > 60 ? 12.0 : 3.0, std::ceil(yMax / MaxGridLines / 3) * 3);
  // For yMax 21 the step is 3; for 171 it is 12; for 300 it is 21, as 300 / 48 rounds up to 7
  // steps of three. The small tolerance keeps the top line despite rounding.
  for (double p = 0; p <= yMax + 1e-9; p += yStep) {
    svg << "<line x1=\"" << left << "\" x2=\"" << left + plotW << "\" y1=\"" << y(p) << "\" y2=\""
        << y(p) << "\" stroke=\"#ddd\"/>\n"
        << "<text x=\"" << left - 6 << "\" y=\"" << y(p) + 4 << "\" text-anchor=\"end\">1e"
        << Number(p, "%.0f") << "</text>\n";
  }
  // Whole units, at least one: 4 days give a line a day, 100 days one every 9 days.
  const double tStep = std::max(1.0, std::ceil(tUnits / 12));
  for (double t = 0; t <= tUnits + 1e-9; t += tStep) {
    svg << "<line y1=\"" << top << "\" y2=\"" << top + plotH << "\" x1=\"" << x(t * unit)
        << "\" x2=\"" << x(t * unit) << "\" stroke=\"#eee\"/>\n"
        << "<text x=\"" << x(t * unit) << "\" y=\"" << top + plotH + 18
        << "\" text-anchor=\"middle\">" << Number(t, "%.0f") << "</text>\n";
  }
  svg << "<text x=\"" << left + plotW / 2 << "\" y=\"" << height - 10
      << "\" text-anchor=\"middle\">simulated play (" << (days ? "days" : "hours")
      << ")</text>\n";
  // Each tab's stretch as a band, its name at the foot, clear of the legend.
  static const char* const TabColours[] = {"#e8f1e4", "#e4ecf6", "#f6efe0", "#f1e4f0"};
  for (std::size_t i = 0; i < _tabs.size(); ++i) {
    const TabSpan& tab = _tabs[i];
    // A tab whose first and last mine opened at the same moment would have no width; two pixels
    // keep it visible.
    const double x0 = x(tab.from), x1 = std::max(x(tab.to), x0 + 2);
    // The fill lets the grid shine through, and odd tabs have their name 14 pixels higher, so that
    // the names of narrow neighbours overlap less.
    svg << "<rect x=\"" << Number(x0, "%.1f") << "\" y=\"" << top << "\" width=\""
        << Number(x1 - x0, "%.1f") << "\" height=\"" << plotH << "\" fill=\"" << TabColours[i % 4]
        << "\" fill-opacity=\"0.7\"/>\n"
        << "<text x=\"" << Number(x0 + 3, "%.1f") << "\" y=\"" << top + plotH - 8 - 14 * (i % 2)
        << "\" fill=\"#555\">" << Escape(tab.name) << "</text>\n";
  }
  for (double reset : _resets) {
    svg << "<line y1=\"" << top << "\" y2=\"" << top + plotH << "\" x1=\"" << x(reset)
        << "\" x2=\"" << x(reset) << "\" stroke=\"#c9a\" stroke-dasharray=\"3,3\"/>\n";
  }
  // The value argument picks the field to draw, so both curves share the time axis and the
  // treatment of figures that are not finite.
  auto line = [&](auto value, const char* colour) {
    svg << "<polyline fill=\"none\" stroke=\"" << colour << "\" stroke-width=\"1.5\" points=\"";
    for (const Sample& s : _samples) svg << Number(x(finite(s.playSeconds)), "%.1f") << ','
                                         << Number(y(finite(value(s))), "%.1f") << ' ';
    svg << "\"/>\n";
  };
  line([](const Sample& s) { return s.moneyLog10; }, "#1f6fb4");
  line([](const Sample& s) { return s.incomeLog10; }, "#d2691e");
  // The legend repeats the colours of the curves and purchase lines above; change them together.
  svg << "<rect x=\"" << left << "\" y=\"" << top << "\" width=\"" << plotW << "\" height=\""
      << plotH << "\" fill=\"none\" stroke=\"#444\"/>\n"
      << "<text x=\"" << left + 10 << "\" y=\"" << top + 16 << "\" fill=\"#1f6fb4\">money</text>\n"
      << "<text x=\"" << left + 70 << "\" y=\"" << top + 16
      << "\" fill=\"#d2691e\">income per second</text>\n"
      << "<text x=\"" << left + 200 << "\" y=\"" << top + 16
      << "\" fill=\"#c9a\">investor purchases</text>\n"
      << "</svg>\n";
  return WriteFile(path, svg.str(), error);
}

}  // namespace tycoon
