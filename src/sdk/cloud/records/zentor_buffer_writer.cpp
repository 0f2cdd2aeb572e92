/*
 * Implements the length-prefixed writes, the record write that puts the shared header before the
 * fields, and the growth of the stream.
 */
#include "sdk/cloud/records/zentor_buffer_writer.h"

#include <utility>

namespace Nimbex {

void ZentorBufferWriter::Write(ByteView buffer) {
  Write(CountOf(buffer.size()));
  Append(buffer);
}

void ZentorBufferWriter::Write(ByteView buffer, int len) {
  // `std::cmp_greater` compares by value across signedness, so a negative length needs its own
  // test before `first`.
  if (len < 0 || std::cmp_greater(len, buffer.size())) throw ArgumentOutOfRangeError("The length exceeds the buffer.");
  Write(buffer.first(len));
}

void ZentorBufferWriter::Write(const ZentorBufferBase& record) {
  record.BeforeEncode(*this);
  record.WriteTo(*this);
}

int ZentorBufferWriter::GetBufferData(std::span<uint8_t> buffer) const {
  if (buffer.size() < _stream.size()) return -1;
  std::ranges::copy(_stream, buffer.begin());
  return CountOf(_stream.size());
}

int32_t ZentorBufferWriter::CountOf(size_t size) {
  if (!std::in_range<int32_t>(size)) throw ArgumentOutOfRangeError("The field is too large for a record.");
  return static_cast<int32_t>(size);
}

void ZentorBufferWriter::Append(ByteView bytes) {
  // With capacity 128 and 126 bytes used, appending 4 reserves 2 * (128 + 4) = 264. The storage
  // may move, so `bytes` must not point into `_stream`.
  if (_stream.capacity() - _stream.size() < bytes.size()) _stream.reserve(2 * (_stream.capacity() + bytes.size()));
  _stream.insert(_stream.end(), bytes.begin(), bytes.end());
}

}  // namespace Nimbex
