#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/bytes.h"
#include "engine/core/task.h"

namespace Engine {

/// A transfer failed, or the server answered with an error status.
class HttpError : public Error {
  using Error::Error;
};

/// The named fields of a form, in their order.
class WebForm {
 public:
  void AddField(std::string_view name, std::string_view value);
  /// As "application/x-www-form-urlencoded".
  const std::string& Encoded() const { return _encoded; }

  static void Describe(TypeBuilder<WebForm>& type);

 private:
  std::string _encoded;
};

/// Receives the body of a response piece by piece. This one keeps it in memory.
class DownloadHandler : public Reflected {
 public:
  Bytes Data;

  std::string Text() const { return std::string(AsText(Data)); }
  /// What it throws fails the request. It must not send or abort a request.
  virtual void Receive(ByteView piece) { Data.insert(Data.end(), piece.begin(), piece.end()); }

  static void Describe(TypeBuilder<DownloadHandler>& type);
};

enum class HttpMethod { Get, Post, Put, Delete };

/// One HTTP request, which advances at the start of each frame and never waits for the network. It speaks and follows
/// only http and https, verifies the server's certificate and name, and does not take an "Authorization" header along
/// to another host. Make one with `New`; dropping it aborts it. Main thread only.
class WebRequest final : public Reflected {
 public:
  /// These count as they are when the request is sent.
  std::string Body;
  std::shared_ptr<DownloadHandler> Download;

  WebRequest(HttpMethod method, std::string url);
  ~WebRequest() override;

  const std::string& Url() const { return _url; }
  void AddHeader(std::string_view name, std::string_view value);

  /// The task completes in a later frame, however the request ends. An address or a header that holds a line break
  /// is not sent: such a request is done at once, with an error.
  Task<> Send();
  /// Ends a running request with an error.
  void Abort();

  bool IsDone() const { return !_completion.IsPending(); }
  /// Empty unless the transfer failed or the status is 400 or above.
  const std::string& ErrorText() const { return _error; }
  /// 0 until the request is done, and when no server answered.
  int StatusCode() const { return _statusCode; }
  /// Case does not matter.
  std::optional<std::string> ResponseHeader(std::string_view name) const;

  uint64_t DownloadedBytes() const { return _downloadedBytes; }
  /// From 0 to 1. While the length is unknown it stays at 0.
  float DownloadProgress() const;

  static void Describe(TypeBuilder<WebRequest>& type);

 private:
  class Transfer;
  class Pump;

  void Finish(std::string error);

  HttpMethod _method;
  std::string _url;
  std::vector<std::string> _headerLines;
  std::unique_ptr<Transfer> _transfer;
  CompletionSource<> _completion;

  std::string _error;
  int _statusCode = 0;
  std::vector<std::pair<std::string, std::string>> _responseHeaders;
  uint64_t _downloadedBytes = 0;
};

/// The short way to fetch something.
class HttpClient {
 public:
  /// The body of the response. Fails with `HttpError`.
  static Task<std::string> GetTextAsync(std::string url);
};

}  // namespace Engine
