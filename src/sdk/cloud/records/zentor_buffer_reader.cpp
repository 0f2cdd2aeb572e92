/*
 * Holds the reader's byte-array reads and its single point of failure.
 */
#include "sdk/cloud/records/zentor_buffer_reader.h"

#include "engine/core/errors.h"

namespace Nimbex {

void ZentorBufferReader::Read(Bytes& bytes) {
  if (const ByteView run = TakeRun(); !run.empty()) bytes.assign(run.begin(), run.end());
}

int ZentorBufferReader::ReadArray(std::span<uint8_t> buf) {
  if (buf.empty()) return 0;
  const ByteView run = TakeRun();
  // The run is already consumed here, so the next field reads correctly even when this one is
  // dropped. A buffer of 8 accepts at most 7 bytes.
  if (run.size() >= buf.size()) return 0;
  std::ranges::copy(run, buf.begin());
  return static_cast<int>(run.size());
}

void ZentorBufferReader::Fail(const char* reason) { throw FormatError(reason); }

}  // namespace Nimbex
