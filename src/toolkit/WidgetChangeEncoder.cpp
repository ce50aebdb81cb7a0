/*
 * Turns widget changes into compact JSON in a string the caller supplies. Encode walks the changes
 * in order and writes each as an array whose length depends on its kind, while Schema spells out
 * the numbers those arrays use. Both build on the Append helpers, which add to the end of the
 * string and do not clear it.
 */
#include "toolkit/WidgetChangeEncoder.h"

#include <cmath>
#include <cstdio>
#include <type_traits>
#include <variant>

namespace tycoon {
namespace {

void AppendNumber(std::string& out, double value) {
  // JSON has no NaN or infinity, and one such token would make the whole batch unreadable.
  if (!std::isfinite(value)) {
    out += '0';
    return;
  }
  char buffer[32];
  // Six significant digits: 0.1f, which widens to 0.10000000149, prints as 0.1, and 1234567 prints
  // as 1.23457e+06, still valid JSON. The longest form, such as -1.23457e-308, takes 13 characters
  // of the 32.
  const int length = std::snprintf(buffer, sizeof buffer, "%.6g", value);
  out.append(buffer, static_cast<std::size_t>(length));
}

void AppendUnsigned(std::string& out, unsigned long value) { out += std::to_string(value); }

// A JSON string: quotes, backslashes and control characters escaped; other bytes as they are
// (the texts are UTF-8).
void AppendText(std::string& out, const std::string& text) {
  out += '"';
  for (const char c : text) {
    switch (c) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      default:
        // Where char is signed, UTF-8 bytes from 0x80 up are negative; without the cast they would
        // count as control characters and be escaped.
        if (static_cast<unsigned char>(c) < 0x20) {
          char escape[8];
          std::snprintf(escape, sizeof escape, "\\u%04x", static_cast<unsigned>(c));
          out += escape;
        } else {
          out += c;
        }
    }
  }
  out += '"';
}

void AppendNumbers(std::string& out, std::initializer_list<float> values) {
  out += '[';
  bool first = true;
  for (const float value : values) {
    if (!first) out += ',';
    first = false;
    AppendNumber(out, value);
  }
  out += ']';
}

void AppendValue(std::string& out, const WidgetChange::Value& value) {
  std::visit(
      [&](const auto& v) {
        using T = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<T, bool>) {
          out += v ? '1' : '0';
        } else if constexpr (std::is_same_v<T, float>) {
          AppendNumber(out, v);
        } else if constexpr (std::is_same_v<T, std::string>) {
          AppendText(out, v);
        } else if constexpr (std::is_same_v<T, Color>) {
          AppendNumbers(out, {v.r, v.g, v.b, v.a});
        } else if constexpr (std::is_same_v<T, Vector3>) {
          AppendNumbers(out, {v.x, v.y, v.z});
        } else if constexpr (std::is_same_v<T, TextureRect>) {
          AppendNumbers(out, {v.x, v.y, v.width, v.height});
        } else {
          // An empty value (monostate) lands here, as does a WidgetCreation, whose fields Encode
          // writes itself.
          out += "null";
        }
      },
      value);
}

}  // namespace

std::string WidgetChangeEncoder::Schema() {
  std::string out = R"({"kinds":[)";
  // A name's place in the array is its number, so the enum values must run from 0 without gaps.
  for (int k = 0; k < WidgetKindCount; ++k) {
    if (k > 0) out += ',';
    AppendText(out, ToString(static_cast<WidgetKind>(k)));
  }
  out += R"(],"properties":[)";
  for (int p = 0; p < WidgetPropertyCount; ++p) {
    if (p > 0) out += ',';
    const auto property = static_cast<WidgetProperty>(p);
    out += '[';
    AppendText(out, ToString(property));
    out += ',';
    // The page learns from this how to read a value: a bool goes out as 1 or 0, which alone looks
    // like a number.
    AppendText(out, ValueKindOf(property));
    out += ']';
  }
  out += "]}";
  return out;
}

void WidgetChangeEncoder::Encode(const std::vector<WidgetChange>& changes, std::string& out) {
  out.clear();
  out += '[';
  bool first = true;
  for (const WidgetChange& change : changes) {
    if (!first) out += ',';
    first = false;
    out += '[';
    AppendUnsigned(out, static_cast<unsigned long>(change.kind));
    out += ',';
    AppendUnsigned(out, change.widget);
    switch (change.kind) {
      case WidgetChange::Kind::Created: {
        const auto* creation = std::get_if<WidgetCreation>(&change.value);
        // With no creation record the entry closes after its serial, as in [0,7].
        if (creation == nullptr) break;
        out += ',';
        AppendUnsigned(out, creation->parent);
        out += ',';
        AppendUnsigned(out, static_cast<unsigned long>(creation->kind));
        for (const std::string* text : {&creation->id, &creation->templateName,
                                        &creation->instance, &creation->name}) {
          out += ',';
          AppendText(out, *text);
        }
        break;
      }
      // For serial 7, property number p and the value true, the entry is [1,7,p,1].
      case WidgetChange::Kind::Changed:
        out += ',';
        AppendUnsigned(out, static_cast<unsigned long>(change.property));
        out += ',';
        AppendValue(out, change.value);
        break;
      case WidgetChange::Kind::Destroyed:
        break;
    }
    out += ']';
  }
  out += ']';
}

}  // namespace tycoon
