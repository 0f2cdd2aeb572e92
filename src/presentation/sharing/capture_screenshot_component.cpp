/*
 * Captures the screen into a texture and stores it as a JPEG file. Capture raises its event,
 * awaits the grabber and passes the picture to Save. The grabber splits its work in two: Grab
 * waits on an Outcome that the detached StartGrab fills at the end of the frame.
 */
#include "presentation/sharing/capture_screenshot_component.h"

#include "engine/core/waits.h"
#include "engine/device/device.h"
#include "framework/game.h"
#include "framework/helpers/path_helper.h"
#include "framework/log.h"

namespace ObelModel {
namespace {

constexpr int JpegQuality = 75;

}  // namespace

Task<std::shared_ptr<Texture>> ScreenshotGrabber::Grab(Rect rect) try {
  const Outcome outcome;
  // Installs the new outcome and cancels the previous one in one step, so an earlier grab that is
  // still waiting ends now.
  std::exchange(_cts, outcome).TrySetCancelled();
  StartGrab(rect, outcome).Detach();
  co_return co_await outcome.GetTask();
} catch (const std::exception& error) {
  Log::Error(error);
  co_return nullptr;
}

Task<> ScreenshotGrabber::StartGrab(Rect rect, Outcome outcome) try {
  co_await EndOfFrame();
  // A later grab has cancelled this one. Going on would clear _cts, which by now belongs to that
  // later grab.
  if (!outcome.IsPending()) co_return;
  _cts = {};  // It would keep the picture alive.
  outcome.TrySetResult(Texture::FromScreen(rect));
} catch (const std::exception&) {
  // Nobody awaits StartGrab, so its errors reach Grab through the outcome.
  outcome.TrySetError(std::current_exception());
}

void CaptureScreenshotComponent::Awake() {
  // Waking again keeps the grabber that exists.
  if (!_screenshot) _screenshot = SceneObject::Create("[Screenshot]", ViewGO)->AddBehaviour<ScreenshotGrabber>();
}

Task<std::shared_ptr<Texture>> CaptureScreenshotComponent::Capture() {
  return Capture(Rect::FromCorners({}, Screen::Size()));
}

Task<std::shared_ptr<Texture>> CaptureScreenshotComponent::Capture(Rect rect) try {
  // Must come before the grab, so that what the handlers hide is gone when the frame is read.
  Game::EventSystem().Run(EventIdType::CloseDisplayWhenCapture);
  const auto screenshot = co_await _screenshot->Grab(rect);
  Log::Debug("[Capture] Captured one Screenshot.");
  // A failed grab arrives here as null, which Save logs and skips. If writing the file throws, the
  // caller gets null although the picture was taken.
  Save(screenshot);
  co_return screenshot;
} catch (const std::exception& error) {
  Log::Error(error);
  co_return nullptr;
}

void CaptureScreenshotComponent::Save(const std::shared_ptr<Texture>& screenshot) const {
  if (!Ref<Texture>(screenshot)) return Log::Error("[Capture] Trying save null texture!");
  const std::string path = PathHelper::Screenshot();
  Files::Write(path, screenshot->EncodeJpeg(JpegQuality));
  Log::Debug("[Capture] Saved one screenshot.\n path = {0}", path);
}

void CaptureScreenshotComponent::Describe(TypeBuilder<CaptureScreenshotComponent>& type) {
  type.Base<Component>()
      .Method("Capture", [](CaptureScreenshotComponent& self) { return self.Capture(); })
      .Method("Capture", [](CaptureScreenshotComponent& self, Rect rect) { return self.Capture(rect); })
      .Method("Save", &CaptureScreenshotComponent::Save);
}

}  // namespace ObelModel
