#pragma once

#include <concepts>
#include <optional>
#include <type_traits>

#include "engine/core/bytes.h"
#include "sdk/cloud/cloud.h"

namespace Nimbex {

class ZentorBufferReader;
class ZentorBufferWriter;

/// Base of the records that cross to and from the native SDK. On the wire a record is its fields one after the other,
/// with no tags, padding or overall length:
///
///   bool, integers    their own width, big-endian
///   enumeration       a signed 32-bit integer
///   text, bytes       a signed 32-bit byte count, then the bytes (UTF-8 for text)
///   list, map         a signed 32-bit count, then the elements, or each key and its value
///   nested record     its own encoding; nothing at all when it is absent
///
/// There is no encoding for other types, and a record that holds one does not compile. Derived classes include
/// "record.h" and list their fields with `OBEL_RECORD`.
class ZentorBufferBase {
 public:
  virtual ~ZentorBufferBase() = default;

  /// Nothing when a field cannot be written.
  std::optional<Bytes> Encode() const;
  /// Appends to what the writer holds.
  bool Encode(ZentorBufferWriter& writer) const;
  /// Bytes that end between two fields decode. After a failure the fields read so far keep their new values.
  bool Decode(ByteView data);
  /// Goes on from the reader's position.
  bool Decode(ZentorBufferReader& reader);

  /// These throw to fail the encoding or decoding. The `Before` pair is for a header that a family of records shares.
  virtual void WriteTo(ZentorBufferWriter& writer) const = 0;
  virtual void ReadFrom(ZentorBufferReader& reader) = 0;
  virtual void BeforeEncode(ZentorBufferWriter&) const {}
  virtual void BeforeDecode(ZentorBufferReader&) {}

 protected:
  ZentorBufferBase() = default;
  ZentorBufferBase(const ZentorBufferBase&) = default;
  ZentorBufferBase& operator=(const ZentorBufferBase&) = default;
};

template <class T>
concept WireRecord = std::derived_from<T, ZentorBufferBase>;
template <class T>
concept WireInteger = std::integral<T> && !std::same_as<T, bool> && !std::same_as<T, char>;
template <class T>
concept WireEnum = std::is_enum_v<T> && sizeof(T) == sizeof(int32_t);

}  // namespace Nimbex
