// BigRational: reading the text forms ("7", "1/2", "5 + 1/2", "5 1/2").

#include <vector>

#include "numerics/BigRational.h"
#include "numerics/IntegerText.h"
#include "numerics/InvalidArgumentError.h"

namespace tycoon {

namespace {

constexpr const char* InvalidFractionMessage = "Invalid fraction given as string to parse.";

// Turns a failed parse into the caller's message, so the error tells which part of the text was
// bad.
BigInteger ReadInteger(std::string_view text, const char* message) {
  auto value = IntegerText::Parse(text, NumberFormatInfo::CurrentInfo());
  if (!value) throw InvalidArgumentError(message);
  return std::move(*value);
}

// Pieces between the separators; empty pieces dropped when asked.
std::vector<std::string_view> Split(std::string_view text, std::string_view separators,
                                    bool dropEmpty) {
  // The pieces are views into the text, which must outlive them. With empty pieces kept, "1/"
  // still yields two, so a missing denominator isn't taken for a plain whole number.
  std::vector<std::string_view> pieces;
  size_t start = 0;
  for (;;) {
    const size_t end = text.find_first_of(separators, start);
    const std::string_view piece =
        text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
    if (!dropEmpty || !piece.empty()) pieces.push_back(piece);
    if (end == std::string_view::npos) return pieces;
    start = end + 1;
  }
}

}  // namespace

BigRational BigRational::Parse(const char* value) {
  // A string_view must not be built from a null pointer, so null becomes an empty view and meets
  // the blank check.
  return Parse(value == nullptr ? std::string_view() : std::string_view(value));
}

BigRational BigRational::Parse(std::string_view value) {
  if (IntegerText::IsBlank(value)) {
    throw InvalidArgumentError("Argument cannot be null, empty or whitespace.");
  }
  const std::vector<std::string_view> pieces = Split(IntegerText::Trim(value), "/", false);
  if (pieces.size() == 1) {
    return BigRational(ReadInteger(pieces[0], "Invalid string given for number."));
  }
  if (pieces.size() != 2) throw InvalidArgumentError(InvalidFractionMessage);

  BigInteger whole = 0;
  const std::string_view left = pieces[0];
  // Plus and space both separate, and dropping empty pieces makes "5 + 1" and "5 1" the same two
  // tokens, "5" and "1". Three tokens, as in "1 2 3/4", are refused.
  const std::vector<std::string_view> tokens = Split(IntegerText::Trim(left), "+ ", true);
  std::string_view numeratorText;
  if (tokens.size() == 2) {
    whole = ReadInteger(tokens[0], "Invalid string given for whole number.");
    numeratorText = tokens[1];
  } else if (tokens.size() == 1) {
    // Takes the whole left side, not the token: splitting has removed a leading plus, and
    // ReadInteger should see the text as given.
    numeratorText = left;
  } else {
    throw InvalidArgumentError(InvalidFractionMessage);
  }
  BigInteger numerator = ReadInteger(numeratorText, "Invalid string given for numerator.");
  BigInteger denominator = ReadInteger(pieces[1], "Invalid string given for denominator.");
  return BigRational(std::move(whole), std::move(numerator), std::move(denominator));
}

}  // namespace tycoon
