/*
 * Runs one libcurl transfer at a time on the caller's thread and streams its body into a sink.
 * `Fetch` drives a multi handle in a loop, which lets it check for stalls and stops between steps.
 * Body data passes through `Receiver::Write` to the sink and then to the job's progress. Whatever
 * either throws is stored in the receiver, ends the transfer and is thrown again once the loop is
 * over.
 */
#include "standins/nimbex/update/fetcher.h"

#include <curl/curl.h>

#include <climits>

#include "engine/core/event.h"
#include "engine/core/text.h"
#include "standins/nimbex/update/failure.h"

namespace StandIns::Update {
namespace {

using Clock = std::chrono::steady_clock;
using UbrelMobile::DownloadErrorKind;

Failure DownloadFailure(CURLcode code) {
  const auto kind = code == CURLE_OPERATION_TIMEDOUT ? DownloadErrorKind::Timeout : DownloadErrorKind::Network;
  return Failure(MakeDownloadErrorCode(kind, code));
}

/// The receiving end of a transfer. It keeps what its function throws away from the library's C frames.
struct Receiver {
  std::function<void(ByteView)> Take;
  std::exception_ptr Error;
  Clock::time_point LastData = Clock::now();

  static size_t Write(char* data, size_t, size_t size, void* self) {
    Receiver& receiver = *static_cast<Receiver*>(self);
    try {
      receiver.Take(Engine::AsBytes({data, size}));
      // Taken after the sink returns, so that time spent in a slow sink does not count as a stall.
      receiver.LastData = Clock::now();
      return size;
    } catch (...) {
      receiver.Error = std::current_exception();
      return CURL_WRITEFUNC_ERROR;
    }
  }
};

struct Limits {
  uint64_t Speed;
  uint64_t Slow;
  std::chrono::seconds SlowWindow;
};

void Configure(CURL* transfer, const std::string& url, const Limits& limits, Receiver& receiver) {
  curl_easy_setopt(transfer, CURLOPT_URL, url.c_str());
  curl_easy_setopt(transfer, CURLOPT_PROTOCOLS_STR, "http,https,file");
  // A transfer that starts on "https:" may not be redirected to plain http, and no redirect may
  // lead to a local file.
  curl_easy_setopt(transfer, CURLOPT_REDIR_PROTOCOLS_STR, url.starts_with("https:") ? "https" : "http,https");
  curl_easy_setopt(transfer, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(transfer, CURLOPT_MAXREDIRS, 10L);
  // Makes a status of 400 or above an error, so that the server's error page does not reach the
  // sink as data.
  curl_easy_setopt(transfer, CURLOPT_FAILONERROR, 1L);
  curl_easy_setopt(transfer, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(transfer, CURLOPT_QUICK_EXIT, 1L);  // A stop must not wait for a name look-up.
  curl_easy_setopt(transfer, CURLOPT_BUFFERSIZE, 256L << 10);
  curl_easy_setopt(transfer, CURLOPT_MAX_RECV_SPEED_LARGE, static_cast<curl_off_t>(limits.Speed));
  // The library ends such a transfer as timed out. Its limit is a long, which any sensible floor fits.
  curl_easy_setopt(transfer, CURLOPT_LOW_SPEED_LIMIT, static_cast<long>(std::min<uint64_t>(limits.Slow, LONG_MAX)));
  curl_easy_setopt(transfer, CURLOPT_LOW_SPEED_TIME, static_cast<long>(limits.SlowWindow.count()));
  curl_easy_setopt(transfer, CURLOPT_WRITEFUNCTION, &Receiver::Write);
  curl_easy_setopt(transfer, CURLOPT_WRITEDATA, &receiver);
}

/// 0 for a figure that is not known.
uint64_t Figure(CURL* transfer, CURLINFO which) {
  curl_off_t figure = 0;
  curl_easy_getinfo(transfer, which, &figure);
  // The library gives -1 for an unknown length, which would become a huge number if it were
  // converted to unsigned first.
  return std::max<curl_off_t>(figure, 0);
}

}  // namespace

void Fetcher::Fetch(const std::string& url, const Job& job, const std::function<void(ByteView)>& sink) {
  const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> transfer(curl_easy_init(), &curl_easy_cleanup);
  const std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> loop(curl_multi_init(), &curl_multi_cleanup);
  if (!transfer || !loop) throw Failure::OfSystem(ENOMEM);

  uint64_t received = 0;
  Receiver receiver{[&](ByteView piece) {
    sink(piece);
    _speed = Figure(transfer.get(), CURLINFO_SPEED_DOWNLOAD_T);
    job.Report(received += piece.size(), Figure(transfer.get(), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T));
  }};
  Configure(transfer.get(), url, {SpeedLimit, SlowLimit, SlowWindow.load()}, receiver);
  curl_multi_add_handle(loop.get(), transfer.get());
  // Declared after both handles, so that the transfer leaves the loop before either of them is
  // cleaned up.
  const Engine::Subscription end([&] {
    curl_multi_remove_handle(loop.get(), transfer.get());
    _speed = 0;
  });
  const std::stop_callback wake(job.Stop, [&] { curl_multi_wakeup(loop.get()); });

  constexpr int StallCheckMilliseconds = 50;
  int running = 0;
  while (curl_multi_perform(loop.get(), &running) == CURLM_OK && running > 0) {
    // The clock starts when the receiver is made, so a connection that never delivers a first byte
    // times out as well.
    if (Clock::now() - receiver.LastData > StallLimit.load()) throw DownloadFailure(CURLE_OPERATION_TIMEDOUT);
    curl_multi_poll(loop.get(), nullptr, 0, StallCheckMilliseconds, nullptr);
    job.ThrowIfStopped();
  }
  // This comes before the library's own result, which would report a full disk or a cancelled job
  // in the sink as a network failure.
  if (receiver.Error) std::rethrow_exception(receiver.Error);

  int unread = 0;
  const CURLMsg* outcome = curl_multi_info_read(loop.get(), &unread);
  // There is no message when the loop ended because `curl_multi_perform` itself failed.
  const CURLcode result = outcome ? outcome->data.result : CURLE_FAILED_INIT;
  if (result != CURLE_OK) throw DownloadFailure(result);
}

std::string UrlBelow(std::string folder, std::string_view file) {
  if (!folder.ends_with('/')) folder += '/';
  for (const uint8_t byte : Engine::AsBytes(file)) {
    // Slashes stay as separators and other bytes are escaped singly: "b c/é.bin" in UTF-8 becomes
    // "b%20c/%C3%A9.bin". A "%" turns into "%25", so a name that is already escaped would be
    // escaped twice.
    const bool isPlain = (byte < 0x80 && std::isalnum(byte)) || std::string_view("-._~/").find(byte) != file.npos;
    folder += isPlain ? std::string(1, static_cast<char>(byte)) : Engine::Format("%{0:X2}", byte);
  }
  return folder;
}

}  // namespace StandIns::Update
