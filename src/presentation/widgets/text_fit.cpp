#include "presentation/widgets/text_fit.h"

#include "engine/core/text.h"
#include "engine/core/unicode.h"
#include "engine/core/waits.h"

namespace ObelModel {
namespace {

bool MustNotStartLine(char32_t character) { return character == U' ' || IsPunctuation(character); }

/// Where to break so that the line that starts at `start` gets a proper first character, if it needs one.
std::optional<size_t> FindBreak(std::u32string_view text, size_t start) {
  if (start == 0 || start >= text.size() || !MustNotStartLine(text[start])) return std::nullopt;
  size_t place = start - 1;
  while (place > 0) {
    // A tag shows nothing, so it cannot be the character that comes down.
    const size_t tag = text[place] == U'>' ? text.rfind(U'<', place) : text.npos;
    if (tag == 0) return std::nullopt;
    if (tag == text.npos && !MustNotStartLine(text[place])) break;
    place = std::min(place, tag) - 1;
  }
  // Beside another break a new one would not help, and every pass would add one more.
  if (place == 0 || text[place] == U'\n' || text[place - 1] == U'\n') return std::nullopt;
  return place;
}

}  // namespace

Task<> TextFit::MClearUpExplainMode(Ref<Label> component, std::string text) {
  component->SetText(std::move(text));
  co_await Delay(Milliseconds(1));
  if (!component) co_return;

  const std::u32string characters = DecodeUtf8(component->Text());
  std::u32string fitted;
  size_t copied = 0;
  for (const TextLine& line : component->Lines()) {
    const std::optional<size_t> place = FindBreak(characters, line.FirstCharacter);
    if (!place || *place <= copied) continue;
    fitted += characters.substr(copied, *place - copied) + U'\n';
    copied = *place;
  }
  if (copied > 0) component->SetText(EncodeUtf8(fitted + characters.substr(copied)));
}

}  // namespace ObelModel
