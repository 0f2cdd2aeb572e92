/*
 * Wraps the throwing reader and writer so that callers of `Encode` and `Decode` get a failure as
 * false or an empty optional.
 */
#include "sdk/cloud/records/zentor_buffer_base.h"

#include "sdk/cloud/records/record.h"

namespace Nimbex {

std::optional<Bytes> ZentorBufferBase::Encode() const {
  ZentorBufferWriter writer;
  return Encode(writer) ? std::optional(writer.GetBufferData()) : std::nullopt;
}

bool ZentorBufferBase::Encode(ZentorBufferWriter& writer) const {
  try {
    writer.Write(*this);
    return true;
  } catch (const std::exception&) {
    // Bytes written before the failure stay in the writer, so a caller that reuses it has to reset
    // it.
    return false;
  }
}

bool ZentorBufferBase::Decode(ByteView data) {
  ZentorBufferReader reader(data);
  return Decode(reader);
}

bool ZentorBufferBase::Decode(ZentorBufferReader& reader) {
  try {
    reader.Read(*this);
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

}  // namespace Nimbex
