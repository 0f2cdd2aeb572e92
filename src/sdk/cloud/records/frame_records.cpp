/*
 * Moves lock-step frames to and from the wire and copies them between reusable pools. `FrameInfo`
 * reads its `RelayData` records into `DataCollection` and notes in `ValidDataCount` how many of
 * them belong to the frame. The pool may be longer, so loops must stop at that number.
 */
#include "sdk/cloud/records/frame_records.h"

namespace Nimbex::LockStep {

int RelayData::PeekData(std::span<uint8_t> buffer) const {
  // A negative length counts as 0. With a payload of 300 bytes and a buffer of 100, 100 are
  // copied.
  const size_t length = std::min<size_t>({static_cast<size_t>(std::max(dataLength, 0)), data.size(), buffer.size()});
  std::copy_n(data.begin(), length, buffer.begin());
  return static_cast<int>(length);
}

void RelayData::WriteTo(ZentorBufferWriter& writer) const {
  writer.WriteFields(PlayerId, Flag, DelayMS);
  writer.Write(data, dataLength);
  writer.Write(SequenceId);
}

void RelayData::ReadFrom(ZentorBufferReader& reader) {
  reader.ReadFields(PlayerId, Flag, DelayMS);
  dataLength = reader.ReadArray(data);
  reader.Read(SequenceId);
}

void FrameInfo::Clear() {
  FrameId = RecvTickMS = ValidDataCount = 0;
  DataCollection.clear();
}

void FrameInfo::CopyTo(FrameInfo& dest) const {
  dest.FrameId = FrameId;
  dest.RecvTickMS = RecvTickMS;
  dest.ValidDataCount = ValidDataCount;
  dest.GrowPool(ValidDataCount);
  for (int i = 0; i < ValidDataCount && i < std::ssize(DataCollection); ++i) dest.DataCollection[i] = DataCollection[i];
}

void FrameInfo::WriteTo(ZentorBufferWriter& writer) const {
  writer.WriteFields(FrameId, RecvTickMS);
  writer.Write(DataCollection, ValidDataCount);
}

void FrameInfo::ReadFrom(ZentorBufferReader& reader) {
  // With an empty payload a record is three numbers, the length and `SequenceId`: 20 bytes.
  constexpr size_t ShortestRelayData = 5 * sizeof(int32_t);
  reader.ReadFields(FrameId, RecvTickMS);
  ValidDataCount = 0;  // Stays so when the records turn out to be damaged.
  const int count = reader.ReadCount(ShortestRelayData);
  GrowPool(count);
  ValidDataCount = reader.ReadList(DataCollection, count);
}

void FrameInfo::GrowPool(int count) {
  // Growing only lets later frames reuse the records already there.
  if (std::ssize(DataCollection) < count) DataCollection.resize(count);
}

}  // namespace Nimbex::LockStep
