#include "sdk/account/bridge/credentials.h"

#include <cctype>
#include <optional>

#include "engine/core/text.h"

namespace Nimbex::Vesk {
namespace {

/// The last is the property's name, under which `ToJsonString` writes the code.
constexpr std::string_view CredentialKeys[] = {"token", "pfkey", "confirm_code", "confirmcode"};

/// One character, however many layers of JSON escaping it has been through.
struct Symbol {
  /// In lower case; a blank for all white space; 0 at the end of the text.
  char Character = 0;
  size_t Backslashes = 0;
  bool IsHexEscape = false;
  size_t Begin = 0;
  size_t End = 0;

  bool IsQuote() const { return Character == '"' || Character == '\''; }
  bool EndsValue() const { return Begin == End || Character == ',' || Character == '}' || Character == ']'; }

  /// Quotes of one layer have the same escape, which any number of that layer's escaped backslashes may precede.
  bool Closes(const Symbol& opening) const {
    return Character == opening.Character && IsHexEscape == opening.IsHexEscape &&
           Backslashes % (2 * opening.Backslashes + 2) == opening.Backslashes;
  }
};

std::optional<unsigned char> AsciiCode(std::string_view digits) {
  unsigned code = 0;
  const char* end = std::from_chars(digits.data(), digits.data() + digits.size(), code, 16).ptr;
  return end - digits.data() == 4 && code < 128 ? std::optional<unsigned char>(code) : std::nullopt;
}

Symbol ReadSymbol(std::string_view text, size_t begin) {
  const size_t at = text.find_first_not_of('\\', begin);
  if (at == text.npos) return {.Begin = text.size(), .End = text.size()};

  Symbol symbol{.Backslashes = at - begin, .Begin = begin, .End = at + 1};
  auto character = static_cast<unsigned char>(text[at]);
  if (symbol.Backslashes > 0) {
    if (const auto code = character == 'u' ? AsciiCode(text.substr(at + 1, 4)) : std::nullopt) {
      character = *code;
      symbol.IsHexEscape = true;
      symbol.End += 4;
    } else if (character == 'n' || character == 'r' || character == 't') {
      character = ' ';
    }
  }
  symbol.Character = static_cast<char>(std::isspace(character) ? ' ' : std::tolower(character));
  return symbol;
}

Symbol ReadPastBlanks(std::string_view text, size_t begin) {
  Symbol symbol = ReadSymbol(text, begin);
  while (symbol.Character == ' ') symbol = ReadSymbol(text, symbol.End);
  return symbol;
}

/// The symbol after a credential's key, when the text spells one from `first` on.
std::optional<Symbol> SkipKey(std::string_view text, const Symbol& first) {
  for (std::string_view key : CredentialKeys) {
    Symbol symbol = first;
    for (; key.starts_with(symbol.Character); key.remove_prefix(1)) symbol = ReadSymbol(text, symbol.End);
    if (key.empty()) return symbol;
  }
  return std::nullopt;
}

/// The start of the value, when `next` follows the key of a JSON member.
std::optional<Symbol> FindValue(std::string_view text, Symbol next) {
  const bool isQuoted = next.IsQuote();
  next = ReadPastBlanks(text, isQuoted ? next.End : next.Begin);
  if (isQuoted && next.IsQuote()) return next;  // The colon was lost.
  if (next.Character != ':') return std::nullopt;
  next = ReadPastBlanks(text, next.End);
  const bool isScopeOfStackTrace = !isQuoted && next.Character == ':';
  return isScopeOfStackTrace ? std::nullopt : std::optional(next);
}

size_t EndOfUrlParameter(std::string_view text, size_t begin) {
  Symbol symbol = ReadSymbol(text, begin);
  while (symbol.Begin < text.size() && !symbol.IsQuote() && symbol.Character != '&' && symbol.Character != ' ') {
    symbol = ReadSymbol(text, symbol.End);
  }
  return symbol.Begin;
}

size_t EndOfValue(std::string_view text, const Symbol& first) {
  if (first.Character == '{' || first.Character == '[') return text.size();

  for (Symbol symbol = first; symbol.Begin < text.size(); symbol = ReadSymbol(text, symbol.End)) {
    if (!first.IsQuote()) {
      if (symbol.EndsValue()) return symbol.Begin;
    } else if (symbol.Begin != first.Begin && symbol.Closes(first) && ReadPastBlanks(text, symbol.End).EndsValue()) {
      return symbol.End;
    }
  }
  return text.size();
}

}  // namespace

std::string WithoutCredentials(std::string_view text) {
  std::string result;
  size_t copied = 0;
  for (size_t at = 0; at < text.size();) {
    const Symbol symbol = ReadSymbol(text, at);
    at = symbol.End;
    const auto afterKey = SkipKey(text, symbol);
    if (!afterKey) continue;

    if (afterKey->Character == '=') {
      result.append(text.substr(copied, afterKey->End - copied));
      at = copied = EndOfUrlParameter(text, afterKey->End);
    } else if (const auto value = FindValue(text, *afterKey)) {
      const std::string_view quote = value->IsQuote() ? text.substr(value->Begin, value->End - value->Begin) : "\"";
      result.append(text.substr(copied, value->Begin - copied)).append(quote).append(quote);
      at = copied = EndOfValue(text, *value);
    }
  }
  return result.append(text.substr(copied));
}

}  // namespace Nimbex::Vesk
