/*
 * Turns marked-up text into a flat list of tinted characters and pictures, and decides where a
 * line may break. ParseRichText tries each position as a tag and falls back to a plain character,
 * so unknown or malformed tags appear as written.
 */
#include "engine/graphics/text/rich_text.h"

#include "engine/core/text.h"

namespace Engine {
namespace {

// Lies outside the ranges of IsWide, so a picture does not permit a break by itself.
constexpr char32_t PictureCharacter = U'\uFFFC';
constexpr size_t LongestTag = 24;

constexpr std::u32string_view NeverFirst = U"，。、；：？！）】》」』〉〕］｝”’…—～·％℃,.;:?!)]}%";
constexpr std::u32string_view NeverLast = U"（【《「『〈〔［｛“‘￥([{$";

bool IsOneOf(std::u32string_view characters, char32_t character) {
  return characters.find(character) != characters.npos;
}

/// Chinese characters, their punctuation and the other full-width scripts, which are written without spaces.
bool IsWide(char32_t character) {
  constexpr std::pair<char32_t, char32_t> Ranges[] = {{0x2014, 0x2014}, {0x2026, 0x2026}, {0x2E80, 0xD7AF},
                                                      {0xF900, 0xFAFF}, {0xFE30, 0xFFEF}, {0x20000, 0x3FFFF}};
  return std::ranges::any_of(Ranges, [=](auto range) { return character >= range.first && character <= range.second; });
}

/// What stands between the brackets when `rest` starts with a tag, else the empty text.
std::u32string_view TagAt(std::u32string_view rest) {
  // The closing bracket must be among the first 24 characters, which bounds the search after a
  // lone "<" and limits the inside to 22.
  const size_t end = rest.starts_with('<') ? rest.substr(0, LongestTag).find('>') : rest.npos;
  return end != rest.npos ? rest.substr(1, end - 1) : U"";
}

std::optional<Color> ColorOf(std::string_view tag) {
  constexpr std::string_view Prefix = "color=";
  return tag.starts_with(Prefix) ? Color::FromHex(tag.substr(Prefix.size())) : std::nullopt;
}

std::shared_ptr<Sprite> PictureOf(std::string_view tag, const Atlas* pictures) {
  constexpr std::string_view Prefix = "sprite=";
  if (!pictures || !tag.starts_with(Prefix)) return nullptr;
  const std::optional<size_t> index = TryParse<size_t>(tag.substr(Prefix.size()));
  // A number outside the atlas gives null, and the tag is then shown as text.
  return index && *index < pictures->Sprites().size() ? pictures->Sprites()[*index] : nullptr;
}

}  // namespace

std::vector<TextElement> ParseRichText(std::string_view text, const Atlas* pictures) {
  const std::u32string characters = DecodeUtf8(text);
  std::vector<TextElement> elements;
  // A stack of nested colours. The bottom entry stands for no tint of its own and is never popped,
  // so back() is always valid.
  std::vector<std::optional<Color>> tints{std::nullopt};
  for (size_t at = 0; at < characters.size();) {
    const std::u32string_view inside = TagAt(std::u32string_view(characters).substr(at));
    const std::string tag = EncodeUtf8(inside);
    // Counts decoded characters of the source, tags included, not bytes.
    const int index = static_cast<int>(at);
    if (const std::optional<Color> tint = ColorOf(tag)) {
      tints.push_back(tint);
    } else if (tag == "/color" && tints.size() > 1) {
      tints.pop_back();
    } else if (auto picture = PictureOf(tag, pictures)) {
      // Pictures get the default colour, not the tint of the surrounding text.
      elements.push_back({PictureCharacter, std::move(picture), Color(), index});
    } else {
      elements.push_back({characters[at++], nullptr, tints.back(), index});
      continue;
    }
    // The 2 stands for the brackets: "<sprite=3>" has 8 characters inside and skips 10.
    at += inside.size() + 2;
  }
  return elements;
}

// Includes the control characters below the space, such as tab and line feed, and the full-width
// space.
bool IsBlank(char32_t character) { return character <= ' ' || character == U'\u3000'; }

bool MayBreakBetween(char32_t before, char32_t after) {
  // The prohibitions come first and win over the permissions below. Since no break is allowed
  // before a blank, "a b" can break only after its space, which stays on the upper line.
  if (IsBlank(after) || IsOneOf(NeverFirst, after) || IsOneOf(NeverLast, before)) return false;
  // One wide neighbour is enough, so Latin text may break directly beside a Chinese character.
  return IsBlank(before) || before == '-' || IsWide(before) || IsWide(after);
}

}  // namespace Engine
