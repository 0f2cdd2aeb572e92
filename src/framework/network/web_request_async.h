#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/device/web_request.h"
#include "framework/events/systems.h"

namespace ObelModel {

/// Runs one HTTP request as a task, which its update system completes. Start the request on a fresh component, await
/// it, read the response from `Request`, then dispose the component. Failures are logged, and fail the task with
/// `HttpError`.
class WebRequestAsync final : public Component {
 public:
  /// Null before the start and after disposal.
  std::shared_ptr<WebRequest> Request;
  /// Set it to abort the request in the next frame.
  bool isCancel = false;
  bool isDone = false;

  /// `token` is sent as the bearer token. Spaces in `url` become "%20", except in the form that takes a handler.
  Task<> DownloadAsync(std::string_view url);
  Task<> GetAsync(std::string_view url, std::shared_ptr<DownloadHandler> downloadHandler);
  Task<> GetAsync(std::string_view url, std::string_view token);
  Task<> PostAsync(std::string_view url, const WebForm& form, std::string_view token);
  Task<> PutAsync(std::string_view url, std::string_view token, std::string_view bodydata);
  Task<> DeleteAsync(std::string_view url, std::string_view token);

  /// From 0 to 1.
  float Progress() const { return Request ? Request->DownloadProgress() : 0; }
  uint64_t ByteDownloaded() const { return Request ? Request->DownloadedBytes() : 0; }

  void Update();
  /// Aborts a request that still runs and fails its task.
  void Dispose() override;

  static void Describe(TypeBuilder<WebRequestAsync>& type);

 private:
  Task<> Start(std::shared_ptr<WebRequest> request);
  Task<> StartWithToken(std::shared_ptr<WebRequest> request, std::string_view token);

  CompletionSource<> _tcs;
};

class WebRequestUpdateSystem final : public ObjectSystem<WebRequestUpdateSystem, UpdateSystem<WebRequestAsync>> {
  void Update(WebRequestAsync& self) override { self.Update(); }
};

}  // namespace ObelModel
