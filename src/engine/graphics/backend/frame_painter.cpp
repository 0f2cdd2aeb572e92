#include "engine/graphics/backend/frame_painter.h"

#include "engine/core/console.h"
#include "engine/device/device.h"
#include "engine/graphics/text/overlay.h"
#include "engine/scene/scene_object.h"

namespace Engine {
namespace {

void Clear(Color color) {
  glClearColor(color.r, color.g, color.b, 1);
  glClear(GL_COLOR_BUFFER_BIT);
}

}  // namespace

void FramePainter::Paint() {
  const std::span<Camera* const> cameras = Camera::All();
  const ScreenEffects effects = EffectVolume::Combined();
  const Camera* lastProcessed = nullptr;
  for (const Camera* camera : cameras) {
    if (camera->IsPostProcessed && effects != ScreenEffects()) lastProcessed = camera;
  }

  _drawCalls = 0;
  (lastProcessed ? _beforeEffects : _frame).Bind(Screen::Size());
  Clear({0, 0, 0});
  const std::span<Renderer* const> renderers = _queue.Collect();
  for (const Camera* camera : cameras) {
    PaintView(camera, renderers);
    if (camera == lastProcessed) _drawCalls += _effects.Draw(_beforeEffects, _frame, effects);
  }
  PaintView(nullptr, renderers);

  _list.Restart(Matrix());
  Overlay::Draw(_list);
  _drawCalls += _batches.Draw(_list, _textures);
  _textures.Sweep();
}

void FramePainter::PaintView(const Camera* camera, std::span<Renderer* const> renderers) {
  if (camera && camera->Background) Clear(*camera->Background);
  _list.Restart(camera ? camera->WorldToScreen() : Matrix());
  for (Renderer* renderer : renderers) {
    const SceneObject& object = renderer->Owner();
    if (renderer->Tint().a <= 0 || !renderer->IsShownBy(camera)) continue;
    _list.BeginObject(object.LocalToWorld(), renderer->Tint(), renderer->SharedMaterial.get());
    Guarded([&] { renderer->Draw(_list); });
  }
  _drawCalls += _batches.Draw(_list, _textures);
}

Bitmap FramePainter::ReadPixels() {
  Bitmap picture(_frame.Size().x, _frame.Size().y);
  _frame.Bind(_frame.Size());
  glReadPixels(0, 0, picture.Width(), picture.Height(), GL_RGBA, GL_UNSIGNED_BYTE, picture.Pixels().data());
  for (Pixel& pixel : picture.Pixels()) pixel.a = 255;
  return picture;
}

void FramePainter::CopyToWindow() {
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
  _frame.CopyTo(_frame.Size());
}

}  // namespace Engine
