/*
 * Runs HTTP requests on libcurl's multi interface without blocking the main thread. `Send` creates
 * a `Transfer`, which sets up an easy handle and adds it to the multi handle shared through
 * `Pump`; each frame the pump moves the transfers on, and libcurl passes body pieces to `OnBody`.
 * A finished transfer goes through `Conclude` to `Finish`, which destroys it and completes the
 * task. The request owns its transfer, so dropping the request removes the handle, and the
 * transfer's reference to the request stays valid for as long as it lives.
 */
#include "engine/device/web_request.h"

#include <curl/curl.h>

#include <cstdlib>

#include "engine/core/frame_loop.h"
#include "engine/core/global.h"
#include "engine/core/reflection.h"
#include "engine/core/text.h"

namespace Engine {
namespace {

constexpr const char* Protocols = "http,https";
constexpr long MostRedirects = 32;
constexpr long ReceiveBufferSize = 256 * 1024;
constexpr int FirstErrorStatus = 400;

template <auto Free>
struct FreeWith {
  void operator()(auto* handle) const { Free(handle); }
};

// The view needs its length of 3, because the zero byte would otherwise end the literal. A zero
// byte counts as a break since libcurl takes C strings and would see only the text before it.
bool IsOneLine(std::string_view text) { return text.find_first_of(std::string_view("\r\n\0", 3)) == text.npos; }

std::string PercentEncode(std::string_view text) {
  std::string encoded;
  for (const char c : text) {
    const bool isPlain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                         Contains("-._~", std::string_view(&c, 1));
    // The cast keeps bytes above 127 from turning negative: "é" in UTF-8 becomes "%C3%A9", and a
    // space becomes "%20".
    encoded += isPlain ? std::string(1, c) : Format("%{0:X2}", static_cast<uint8_t>(c));
  }
  return encoded;
}

}  // namespace

/// Drives all running transfers from the frame loop.
class WebRequest::Pump {
 public:
  Pump() {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    // The last owner runs this, be it the pump or a transfer; the multi handle must go before the
    // library's global state.
    Multi = {curl_multi_init(), [](CURLM* multi) {
               curl_multi_cleanup(multi);
               curl_global_cleanup();
             }};
    if (!Multi) throw HttpError("The HTTP library cannot be started.");
  }

  /// Shared with the transfers, since a request may outlive the pump.
  std::shared_ptr<CURLM> Multi;

 private:
  void Advance() const;

  // Declared after `Multi`, so that the subscription ends before the pump lets go of the handle
  // that `Advance` uses.
  Subscription _frames = FrameLoop::Subscribe(FramePhase::Input, [this] { Advance(); });
};

/// The library's side of a running request.
class WebRequest::Transfer {
 public:
  explicit Transfer(WebRequest& request) : _request(request), _download(request.Download) {
    if (!_handle) throw HttpError("The request cannot be started.");
    Set(CURLOPT_PRIVATE, &request);
    Set(CURLOPT_URL, request._url.c_str());
    Set(CURLOPT_PROTOCOLS_STR, Protocols);
    Set(CURLOPT_REDIR_PROTOCOLS_STR, Protocols);
    Set(CURLOPT_FOLLOWLOCATION, 1L);
    Set(CURLOPT_MAXREDIRS, MostRedirects);
    Set(CURLOPT_SSL_VERIFYPEER, 1L);
    Set(CURLOPT_SSL_VERIFYHOST, 2L);
    Set(CURLOPT_NOSIGNAL, 1L);
    Set(CURLOPT_QUICK_EXIT, 1L);  // Aborting does not wait for a name look-up to end.
    Set(CURLOPT_BUFFERSIZE, ReceiveBufferSize);
    Set(CURLOPT_WRITEFUNCTION, &OnBody);
    Set(CURLOPT_WRITEDATA, this);
    SetTrustedRoots();
    SetMethodAndHeaders();
    if (curl_multi_add_handle(_multi.get(), _handle.get()) != CURLM_OK)
      throw HttpError("The request cannot be started.");
  }
  ~Transfer() { curl_multi_remove_handle(_multi.get(), _handle.get()); }

  /// Negative while it is unknown.
  curl_off_t ExpectedBytes() const { return Info<curl_off_t>(CURLINFO_CONTENT_LENGTH_DOWNLOAD_T); }

  /// Hands the outcome to the request, which destroys this transfer.
  void Conclude(CURLcode result) {
    const int status = _request._statusCode = static_cast<int>(Info<long>(CURLINFO_RESPONSE_CODE));
    // The -1 picks the last response of a redirect chain. Names are stored in lower case, which
    // `ResponseHeader` relies on.
    for (curl_header* header = nullptr; (header = curl_easy_nextheader(_handle.get(), CURLH_HEADER, -1, header));) {
      _request._responseHeaders.emplace_back(ToLower(header->name), header->value);
    }
    // A message that `OnBody` left says more than libcurl's write error and takes precedence. The
    // status counts last: a 404 whose body arrived in full gives "HTTP status 404".
    if (_failure.empty() && result != CURLE_OK) _failure = curl_easy_strerror(result);
    if (_failure.empty() && status >= FirstErrorStatus) _failure = Format("HTTP status {0}", status);
    _request.Finish(_failure);
  }

 private:
  void Set(CURLoption option, auto value) {
    if (const CURLcode result = curl_easy_setopt(_handle.get(), option, value))
      throw HttpError(curl_easy_strerror(result));
  }

  template <class T>
  T Info(CURLINFO what) const {
    T value{};
    curl_easy_getinfo(_handle.get(), what, &value);
    return value;
  }

  /// A handshake runs inside a frame, and parsing the system's whole bundle of root certificates would stall it. From
  /// a folder that is indexed by subject only the one root is read, so the bundle serves only where there is none.
  void SetTrustedRoots() {
    const char* folder = std::getenv("SSL_CERT_DIR");
    if (!folder || !*folder) folder = Info<const char*>(CURLINFO_CAPATH);
    if (!folder) return;
    Set(CURLOPT_CAPATH, folder);
    Set(CURLOPT_CAINFO, static_cast<const char*>(nullptr));
  }

  void AddHeaderLine(const char* line) {
    // Appending to a list returns its unchanged head, so `_headers` takes ownership only at the
    // first line. On failure the old list stays intact and owned.
    curl_slist* lines = curl_slist_append(_headers.get(), line);
    if (!lines) throw std::bad_alloc();
    if (!_headers) _headers.reset(lines);
  }

  void SetMethodAndHeaders() {
    const HttpMethod method = _request._method;
    if (method == HttpMethod::Post || method == HttpMethod::Put) {
      // The size must be set first: libcurl then copies exactly that many bytes, instead of
      // stopping at the first zero byte. Because of the copy, later changes to `Body` have no
      // effect.
      Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(_request.Body.size()));
      Set(CURLOPT_COPYPOSTFIELDS, _request.Body.data());
      const auto namesType = [](const std::string& line) { return ToLower(line).starts_with("content-type:"); };
      // Without such a header libcurl would label the body as a URL-encoded form.
      if (std::ranges::none_of(_request._headerLines, namesType))
        AddHeaderLine("Content-Type: application/octet-stream");
    }
    if (method == HttpMethod::Put) {
      Set(CURLOPT_CUSTOMREQUEST, "PUT");
      // The verb follows a redirect in any case; without its body it would put an empty document.
      Set(CURLOPT_POSTREDIR, static_cast<long>(CURL_REDIR_POST_ALL));
    }
    if (method == HttpMethod::Delete) Set(CURLOPT_CUSTOMREQUEST, "DELETE");
    for (const std::string& line : _request._headerLines) AddHeaderLine(line.c_str());
    Set(CURLOPT_HTTPHEADER, _headers.get());
  }

  static size_t OnBody(char* data, size_t /*one*/, size_t size, void* context) noexcept {
    auto& transfer = *static_cast<Transfer*>(context);
    // An exception must not pass through libcurl's C frames, so it is kept as text and the
    // transfer is stopped.
    try {
      if (transfer._download) transfer._download->Receive(AsBytes({data, size}));
      transfer._request._downloadedBytes += size;
      return size;
    } catch (const std::exception& error) {
      transfer._failure = ErrorSummary(error);
      return CURL_WRITEFUNC_ERROR;
    }
  }

  WebRequest& _request;
  // Held apart from the request's own pointer, so replacing `Download` during the transfer does
  // not change who receives.
  std::shared_ptr<DownloadHandler> _download;
  std::string _failure;
  // The order of these members matters: fetching `Multi` starts the library before
  // `curl_easy_init`, and destruction in reverse frees the easy handle first, then the headers
  // that it refers to, and then the share in the multi handle.
  std::shared_ptr<CURLM> _multi = Global<Pump>::Get().Multi;
  std::unique_ptr<curl_slist, FreeWith<&curl_slist_free_all>> _headers;
  std::unique_ptr<CURL, FreeWith<&curl_easy_cleanup>> _handle{curl_easy_init()};
};

void WebRequest::Pump::Advance() const {
  int count = 0;
  curl_multi_perform(Multi.get(), &count);
  // A request that is dropped meanwhile takes its message along.
  while (const CURLMsg* message = curl_multi_info_read(Multi.get(), &count)) {
    WebRequest* request = nullptr;
    curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &request);
    // Destroys the transfer and with it the message, so neither may be used afterwards; the loop
    // asks for the next message afresh.
    request->_transfer->Conclude(message->data.result);
  }
}

void WebForm::AddField(std::string_view name, std::string_view value) {
  if (!_encoded.empty()) _encoded += '&';
  _encoded += PercentEncode(name) + '=' + PercentEncode(value);
}

void WebForm::Describe(TypeBuilder<WebForm>& type) { type.Method("AddField", &WebForm::AddField); }

void DownloadHandler::Describe(TypeBuilder<DownloadHandler>& type) {
  type.Base<Reflected>().Property("Data", &DownloadHandler::Data).Property("Text", &DownloadHandler::Text);
}

WebRequest::WebRequest(HttpMethod method, std::string url)
    : Download(New<DownloadHandler>()), _method(method), _url(std::move(url)) {}

WebRequest::~WebRequest() = default;

void WebRequest::AddHeader(std::string_view name, std::string_view value) {
  _headerLines.push_back(Format("{0}: {1}", name, value));
}

Task<> WebRequest::Send() {
  if (_transfer || IsDone()) throw InvalidOperationError("The request has already been sent.");
  if (IsOneLine(_url) && std::ranges::all_of(_headerLines, &IsOneLine)) {
    // If the constructor throws, the error goes straight to the caller, not into the task, and the
    // request counts as unsent.
    _transfer = std::make_unique<Transfer>(*this);
  } else {
    Finish("The address or a header holds a line break");
  }
  return _completion.GetTask();
}

void WebRequest::Abort() {
  // This way skips `Conclude`, so the status stays 0 and no response headers are kept.
  if (_transfer) Finish("Request aborted");
}

void WebRequest::Finish(std::string error) {
  const auto self = Share(*this);  // Whoever awaits the request may drop it.
  _transfer = nullptr;
  _error = std::move(error);
  _completion.TrySetResult();
}

std::optional<std::string> WebRequest::ResponseHeader(std::string_view name) const {
  const auto header = std::ranges::find(_responseHeaders, ToLower(name), &std::pair<std::string, std::string>::first);
  return header != _responseHeaders.end() ? std::optional(header->second) : std::nullopt;
}

float WebRequest::DownloadProgress() const {
  if (IsDone()) return 1;
  const curl_off_t expected = _transfer ? _transfer->ExpectedBytes() : 0;
  // An unknown length is negative and gives 0; 256 of 1024 bytes give 0.25.
  return expected > 0 ? static_cast<float>(_downloadedBytes) / static_cast<float>(expected) : 0;
}

void WebRequest::Describe(TypeBuilder<WebRequest>& type) {
  type.Base<Reflected>()
      .Property("Url", &WebRequest::Url)
      .Property("Download", &WebRequest::Download)
      .Property("IsDone", &WebRequest::IsDone)
      .Property("ErrorText", &WebRequest::ErrorText)
      .Property("StatusCode", &WebRequest::StatusCode)
      .Method("ResponseHeader", &WebRequest::ResponseHeader);
}

Task<std::string> HttpClient::GetTextAsync(std::string url) {
  const auto request = New<WebRequest>(HttpMethod::Get, std::move(url));
  co_await request->Send();
  // The task of `Send` completes on failure too, so the error text decides.
  if (!request->ErrorText().empty()) throw HttpError(request->ErrorText());
  co_return request->Download->Text();
}

}  // namespace Engine
