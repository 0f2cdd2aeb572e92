#pragma once

#include <atomic>
#include <chrono>
#include <string>

#include "standins/nimbex/update/disk.h"
#include "standins/nimbex/update/job.h"

namespace StandIns::Update {

/// Streams "http", "https" and "file" URLs on the calling thread. Its settings and speed are safe on any thread.
class Fetcher {
 public:
  /// A transfer that receives nothing for this long has timed out.
  std::atomic<std::chrono::milliseconds> StallLimit{std::chrono::seconds(15)};
  /// A transfer that averages fewer bytes a second than `SlowLimit` over `SlowWindow` has timed out as well, since a
  /// site that sends a byte now and then never stalls. Both count for the transfers that start from now on; a limit
  /// of 0 turns the check off.
  std::atomic<uint64_t> SlowLimit = 1 << 10;
  std::atomic<std::chrono::seconds> SlowWindow{std::chrono::seconds(30)};
  /// Bytes a second for the transfers that start from now on; 0 for no limit.
  std::atomic<uint64_t> SpeedLimit = 0;

  /// Hands the body to `sink` piece by piece. The job hears the total that the server has announced, or 0.
  /// Throws `Failure`, and what the sink throws.
  void Fetch(const std::string& url, const Job& job, const std::function<void(ByteView)>& sink);

  /// The average of the current transfer in bytes a second; 0 between transfers.
  uint64_t Speed() const { return _speed; }

 private:
  std::atomic<uint64_t> _speed = 0;
};

/// The URL of `file`, a path that is not yet escaped, below the URL of a folder.
std::string UrlBelow(std::string folder, std::string_view file);

}  // namespace StandIns::Update
