#pragma once

namespace Engine {

/// Whether the character is in one of Unicode's punctuation categories.
bool IsPunctuation(char32_t character);

}  // namespace Engine
