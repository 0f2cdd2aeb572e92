#include "framework/network/web_request_async.h"

#include "framework/log.h"

namespace ObelModel {
namespace {

std::shared_ptr<WebRequest> MakeRequest(HttpMethod method, std::string_view url, std::string_view body = {}) {
  auto request = New<WebRequest>(method, Replace(url, " ", "%20"));
  request->Body = body;
  return request;
}

/// Takes a copy of the source, because the awaiting code may reuse the component inside this call.
void Fail(CompletionSource<> completion, const std::string& errorText) {
  completion.TrySetError(HttpError("request error: " + errorText));
}

}  // namespace

Task<> WebRequestAsync::DownloadAsync(std::string_view url) { return Start(MakeRequest(HttpMethod::Get, url)); }

Task<> WebRequestAsync::GetAsync(std::string_view url, std::shared_ptr<DownloadHandler> downloadHandler) {
  Log::Debug("[Http url]: {0}", url);
  auto request = New<WebRequest>(HttpMethod::Get, std::string(url));
  request->Download = std::move(downloadHandler);
  return Start(std::move(request));
}

Task<> WebRequestAsync::GetAsync(std::string_view url, std::string_view token) {
  return StartWithToken(MakeRequest(HttpMethod::Get, url), token);
}

Task<> WebRequestAsync::PostAsync(std::string_view url, const WebForm& form, std::string_view token) {
  auto request = MakeRequest(HttpMethod::Post, url, form.Encoded());
  request->AddHeader("Content-Type", "application/x-www-form-urlencoded");
  return StartWithToken(std::move(request), token);
}

Task<> WebRequestAsync::PutAsync(std::string_view url, std::string_view token, std::string_view bodydata) {
  return StartWithToken(MakeRequest(HttpMethod::Put, url, bodydata), token);
}

Task<> WebRequestAsync::DeleteAsync(std::string_view url, std::string_view token) {
  return StartWithToken(MakeRequest(HttpMethod::Delete, url), token);
}

Task<> WebRequestAsync::StartWithToken(std::shared_ptr<WebRequest> request, std::string_view token) {
  Log::Debug("[Http Url]: {0}", request->Url());
  request->AddHeader("Authorization", Format("Bearer {0}", token));
  return Start(std::move(request));
}

Task<> WebRequestAsync::Start(std::shared_ptr<WebRequest> request) {
  _tcs = {};
  isDone = false;
  Request = std::move(request);
  Request->Send().Detach();
  return _tcs.GetTask();
}

void WebRequestAsync::Update() {
  if (!Request || isDone || !(isCancel || Request->IsDone())) return;
  isDone = true;
  const std::string errorText = Request->ErrorText();
  if (isCancel) {
    Log::Error("Request is canceled");
    Request->Abort();
    Fail(_tcs, errorText);
  } else if (!errorText.empty()) {
    Log::Error("Request error: {0}", errorText);
    Fail(_tcs, errorText);
  } else {
    CompletionSource(_tcs).TrySetResult();
  }
}

void WebRequestAsync::Dispose() {
  if (IsDisposed()) return;
  const auto self = Share(*this);
  Component::Dispose();
  isCancel = isDone = false;
  if (const auto request = std::exchange(Request, nullptr)) {
    request->Abort();
    Fail(_tcs, request->ErrorText());
  }
}

void WebRequestAsync::Describe(TypeBuilder<WebRequestAsync>& type) {
  using Self = WebRequestAsync;
  type.Base<Component>()
      .Property("Request", &Self::Request)
      .Property("isCancel", &Self::isCancel)
      .Property("isDone", &Self::isDone)
      .Property("Progress", &Self::Progress)
      .Property("ByteDownloaded", &Self::ByteDownloaded)
      .Method("DownloadAsync", &Self::DownloadAsync)
      .Method("GetAsync",
              [](Self& self, std::string_view url, std::string_view token) { return self.GetAsync(url, token); })
      .Method("GetAsync", [](Self& self, std::string_view url,
                             DownloadHandler& handler) { return self.GetAsync(url, Share(handler)); })
      .Method("PostAsync", &Self::PostAsync)
      .Method("PutAsync", &Self::PutAsync)
      .Method("DeleteAsync", &Self::DeleteAsync);
}

}  // namespace ObelModel
