#pragma once

#include <array>
#include <vector>

#include "sdk/cloud/records/record.h"

namespace Nimbex::LockStep {

/// The bits of `RelayData::Flag`.
enum class RelayDataFlag : int32_t { PlayerStatus = 1 };

/// One player's input inside a frame.
struct RelayData : ZentorBufferBase {
  /// A longer payload is skipped when the record is read, and leaves `dataLength` 0.
  static constexpr int LongestPayload = 1023;

  bool IsPlayerOnline() const { return Flag & static_cast<int32_t>(RelayDataFlag::PlayerStatus); }
  /// Copies as much of the payload as fits, and returns how many bytes that were.
  int PeekData(std::span<uint8_t> buffer) const;

  RelayData Clone() const { return *this; }
  void CopyTo(RelayData& dest) const { dest = *this; }

  int32_t PlayerId = 0;
  int32_t Flag = 0;
  int32_t DelayMS = 0;
  /// The payload is the first `dataLength` bytes.
  std::array<uint8_t, LongestPayload + 1> data{};
  int32_t dataLength = 0;
  int32_t SequenceId = 0;

  void WriteTo(ZentorBufferWriter& writer) const override;
  void ReadFrom(ZentorBufferReader& reader) override;
};

/// One synchronised frame.
struct FrameInfo : ZentorBufferBase {
  void Clear();
  FrameInfo Clone() const { return *this; }
  /// Copies the numbers and the valid records; further records of `dest` stay in its pool.
  void CopyTo(FrameInfo& dest) const;

  int32_t FrameId = 0;
  int32_t RecvTickMS = 0;
  int32_t ValidDataCount = 0;
  /// A pool that reading grows and never shrinks. Only the first `ValidDataCount` records belong to the frame.
  std::vector<RelayData> DataCollection;

  void WriteTo(ZentorBufferWriter& writer) const override;
  void ReadFrom(ZentorBufferReader& reader) override;

 private:
  void GrowPool(int count);
};

/// The frames of one broadcast.
struct FrameCollection : ZentorBufferBase {
  std::vector<FrameInfo> Frames;

  OBEL_RECORD(Frames);
};

/// The native library's timing statistics of one frame.
struct FrameProfile : ZentorBufferBase {
  uint32_t frameID = 0;
  bool alreadyPeeked = false;
  uint8_t inputCount = 0;
  uint32_t minInputSeqID = 0;
  uint32_t maxInputSeqID = 0;
  uint32_t lostInputCount = 0;
  uint32_t lostFrameCount = 0;
  int32_t inputIntervalMS = 0;
  int32_t recvIntervalMS = 0;
  int32_t peekIntervalMS = 0;
  uint16_t recvTimeMS = 0;
  uint16_t peekTimeMS = 0;
  uint16_t inputQueueLen = 0;
  uint16_t inputQueueValidLen = 0;
  uint16_t recvQueueLen = 0;
  uint16_t recvQueueValidLen = 0;
  uint16_t peekQueueLen = 0;
  uint16_t peekQueueValidLen = 0;
  uint16_t inputSpeedMS = 0;
  uint16_t recvSpeedMS = 0;

  OBEL_RECORD(frameID, alreadyPeeked, inputCount, minInputSeqID, maxInputSeqID, lostInputCount, lostFrameCount,
              inputIntervalMS, recvIntervalMS, peekIntervalMS, recvTimeMS, peekTimeMS, inputQueueLen,
              inputQueueValidLen, recvQueueLen, recvQueueValidLen, peekQueueLen, peekQueueValidLen, inputSpeedMS,
              recvSpeedMS);
};

}  // namespace Nimbex::LockStep
