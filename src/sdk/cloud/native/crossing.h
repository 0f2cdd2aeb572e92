#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>

#include "engine/core/bytes.h"
#include "engine/core/console.h"
#include "sdk/cloud/cloud.h"

// How buffers, texts and callbacks cross to native code and back. No length that crosses exceeds its buffer.

namespace Nimbex {

/// Bytes that a caller may leave out, which is not the same as giving none.
using OptionalBytes = std::optional<ByteView>;

inline int32_t LengthOf(ByteView bytes) {
  return static_cast<int32_t>(std::min<size_t>(bytes.size(), std::numeric_limits<int32_t>::max()));
}

/// The length that a caller asked for, or the whole length when that is negative or beyond the bytes.
inline int32_t LengthWithin(ByteView bytes, int32_t length) {
  return length >= 0 && length <= LengthOf(bytes) ? length : LengthOf(bytes);
}

/// The part of a buffer that native code says it has filled; nothing when that size cannot be true.
inline OptionalBytes FilledPart(ByteView buffer, int32_t reportedSize) {
  if (reportedSize < 0 || reportedSize > LengthOf(buffer)) return std::nullopt;
  return buffer.first(reportedSize);
}

/// Bytes and text that arrived in a call from the other side. Null gives none.
inline ByteView ReceivedBytes(const uint8_t* bytes, int32_t length) {
  return bytes && length > 0 ? ByteView(bytes, length) : ByteView();
}
inline std::string ReceivedText(const char* text) { return text ? text : ""; }

/// Marks a function that native code calls back. Its `Entry` is what native code is given: it logs what the function
/// throws, so that no exception unwinds native frames.
template <auto Function>
struct NativeCallbackAttribute;

template <class... Arguments, void (*Function)(Arguments...)>
struct NativeCallbackAttribute<Function> {
  static void Entry(Arguments... arguments) noexcept {
    Guarded([&] { Function(arguments...); });
  }
};

template <auto Function>
constexpr auto NativeCallback = &NativeCallbackAttribute<Function>::Entry;

}  // namespace Nimbex
