#pragma once

#include <map>
#include <string_view>
#include <vector>

#include "engine/core/errors.h"
#include "sdk/cloud/records/byte_converter.h"
#include "sdk/cloud/records/zentor_buffer_base.h"

namespace Nimbex {

/// Turns the fields of records into bytes. A count or length that does not fit its data throws.
class ZentorBufferWriter {
 public:
  explicit ZentorBufferWriter(size_t capacity = 128) { _stream.reserve(capacity); }
  /// Appends to `stream`.
  explicit ZentorBufferWriter(Bytes stream) : _stream(std::move(stream)) {}

  void Write(std::same_as<bool> auto flag) { Write(static_cast<uint8_t>(flag)); }
  void Write(WireEnum auto member) { Write(static_cast<int32_t>(member)); }
  void Write(WireInteger auto number) {
    Append(std::bit_cast<std::array<uint8_t, sizeof number>>(ByteConverter::ReverseEndian(number)));
  }

  void Write(std::string_view text) { Write(AsBytes(text)); }
  void Write(const Bytes& buffer) { Write(ByteView(buffer)); }
  void Write(ByteView buffer);
  /// The first `len` bytes.
  void Write(ByteView buffer, int len);

  void Write(const ZentorBufferBase& record);
  template <WireRecord T>
  void Write(const std::optional<T>& record) {
    if (record) Write(*record);
  }

  template <class T>
  void Write(const std::vector<T>& list) {
    Write(list, CountOf(list.size()));
  }
  /// The first `count` elements.
  template <class T>
  void Write(const std::vector<T>& list, int count) {
    Write(count);
    for (int i = 0; i < count; ++i) Write(At(list, i));
  }
  template <class Key, class Mapped>
  void Write(const std::map<Key, Mapped>& map) {
    Write(CountOf(map.size()));
    for (const auto& [key, mapped] : map) WriteFields(key, mapped);
  }

  void WriteFields(const auto&... fields) { (Write(fields), ...); }

  /// Valid until the next write.
  ByteView Written() const { return _stream; }
  Bytes GetBufferData() const { return _stream; }
  /// Copies the bytes and returns their number, or -1 when they do not fit.
  int GetBufferData(std::span<uint8_t> buffer) const;
  /// Empties the writer and keeps its memory.
  void Reset() { _stream.clear(); }

 private:
  static int32_t CountOf(size_t size);
  void Append(ByteView bytes);

  Bytes _stream;
};

}  // namespace Nimbex
