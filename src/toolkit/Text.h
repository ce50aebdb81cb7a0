#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "toolkit/Widget.h"

namespace tycoon {

// A text field. The one markup it carries is the picture tag <sprite name="X">, which the page
// draws as the picture X; everything else is shown as it stands.
class Text final : public Widget {
 public:
  static constexpr WidgetKind StaticKind = WidgetKind::Text;
  Text() : Widget(StaticKind) {}

  const std::string& Content() const { return _text; }
  void SetText(std::string_view text);

  // Written by a localised lookup: unlike SetText this does not count as a newer write, so that
  // lookups asked one after another all land, in order, while a direct write made after a lookup
  // was asked wins over it (StringLocalizer).
  void SetLookedUpText(std::string_view text);
  std::uint64_t DirectWrites() const { return _directWrites; }

  // The amount it shows has just grown (a balance that rose): the page plays its little jump once
  // for each call. Never called, the text reports nothing of it.
  void MarkGrown();
  int TimesGrown() const { return _timesGrown; }

  WidgetChange::Value PropertyValue(WidgetProperty property) const override;

 private:
  void Write(std::string_view text);

  std::string _text;
  std::uint64_t _directWrites = 0;
  int _timesGrown = 0;  // kept small: only that it changes matters
};

}  // namespace tycoon
