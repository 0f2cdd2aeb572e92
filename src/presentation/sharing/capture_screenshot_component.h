#pragma once

#include <memory>

#include "engine/graphics/texture.h"
#include "framework/events/systems.h"

namespace ObelModel {

/// Reads the screen once the current frame has been drawn.
class ScreenshotGrabber final : public Behaviour {
 public:
  /// `rect` is in pixels. Null, with a logged error, on failure and when another grab follows in the same frame.
  Task<std::shared_ptr<Texture>> Grab(Rect rect);

 private:
  using Outcome = CompletionSource<std::shared_ptr<Texture>>;

  Task<> StartGrab(Rect rect, Outcome outcome);

  /// That of the latest grab, until it has ended.
  Outcome _cts;
};

/// Takes the screenshots that are shared. Each replaces the file `PathHelper::Screenshot`.
class CaptureScreenshotComponent final : public Component {
 public:
  void Awake();

  /// Raises "CloseDisplayWhenCapture", reads the screen or a rectangle of it at the end of this frame, and saves the
  /// picture. Null, with a logged error, on failure.
  Task<std::shared_ptr<Texture>> Capture();
  Task<std::shared_ptr<Texture>> Capture(Rect rect);
  /// Writes JPEG data, whatever the file's name says.
  void Save(const std::shared_ptr<Texture>& screenshot) const;

  static void Describe(TypeBuilder<CaptureScreenshotComponent>& type);

 private:
  Ref<ScreenshotGrabber> _screenshot;
};

class CaptureScreenshotComponentAwakeSystem final
    : public ObjectSystem<CaptureScreenshotComponentAwakeSystem, AwakeSystem<CaptureScreenshotComponent>> {
  void Awake(CaptureScreenshotComponent& self) override { self.Awake(); }
};

}  // namespace ObelModel
