#pragma once

#include <string_view>

#include "platform/StringTables.h"
#include "toolkit/Text.h"

namespace tycoon {

// Writes localised texts into text fields, for every view:
//
//   localizer.SetStringByKey("click_key", timeText);
//
// The text is written at once when the table is loaded, else when it arrives. Nothing is written
// into a field that no longer exists, nor over a direct SetText made after the lookup was asked
// (the newer text stays). Lookups into one field asked one after another all land, in order.
class StringLocalizer {
 public:
  static constexpr std::string_view TableName = "StringLocalizationTable";

  explicit StringLocalizer(StringTables& tables) : _tables(tables) {}

  void SetStringByKey(std::string_view key, Text& field);

 private:
  StringTables& _tables;
};

}  // namespace tycoon
