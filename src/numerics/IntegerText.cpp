/*
 * Reads a signed integer under a number format: the outer white space goes first, then at most one
 * sign, and WholeNumberText converts the remaining digits. Text that does not fit yields nullopt
 * rather than an exception.
 */
#include "numerics/IntegerText.h"

#include "numerics/WholeNumberText.h"

namespace tycoon {

bool IntegerText::IsWhiteSpace(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

std::string_view IntegerText::Trim(std::string_view text) {
  while (!text.empty() && IsWhiteSpace(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsWhiteSpace(text.back())) text.remove_suffix(1);
  return text;
}

std::optional<BigInteger> IntegerText::Parse(std::string_view text,
                                             const NumberFormatInfo& format) {
  text = Trim(text);
  bool negative = false;
  const std::string& minus = format.NegativeSign();
  const std::string& plus = format.PositiveSign();
  // An empty sign would match the start of every text and make each number negative, so it is
  // skipped. Nothing is trimmed after the sign: "-5" is read, "- 5" is refused.
  if (!minus.empty() && text.substr(0, minus.size()) == minus) {
    negative = true;
    text.remove_prefix(minus.size());
  } else if (!plus.empty() && text.substr(0, plus.size()) == plus) {
    text.remove_prefix(plus.size());
  }
  // Digits only from here: WholeNumberText would take a second sign.
  if (text.empty() || text.front() < '0' || text.front() > '9') return std::nullopt;
  auto value = WholeNumberText::Parse(text);
  if (value && negative) *value = -*value;
  return value;
}

}  // namespace tycoon
