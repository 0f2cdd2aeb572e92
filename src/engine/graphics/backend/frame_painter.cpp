#include "engine/graphics/backend/frame_painter.h"

#include <cstring>

#include "engine/core/console.h"
#include "engine/device/device.h"
#include "engine/graphics/text/overlay.h"
#include "engine/scene/scene_object.h"

namespace Engine {
namespace {

/// How far ahead the comparison of two frames looks for a piece that went or appeared, before it counts a piece as
/// changed.
constexpr size_t LookAhead = 8;

void Clear(Color color, const PixelArea& area) {
  glEnable(GL_SCISSOR_TEST);
  glScissor(area.Min.x, area.Min.y, area.Max.x - area.Min.x, area.Max.y - area.Min.y);
  glClearColor(color.r, color.g, color.b, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  glDisable(GL_SCISSOR_TEST);
}

}  // namespace

void FramePainter::Paint(bool isPlain) {
  const std::span<Camera* const> cameras = Camera::All();
  const ScreenEffects effects = EffectVolume::Combined();
  std::optional<size_t> processed;
  for (size_t i = 0; i < cameras.size(); ++i) {
    if (cameras[i]->IsPostProcessed && effects != ScreenEffects()) processed = i;
  }

  std::swap(_views, _previous);
  _views.resize(cameras.size() + 1);
  const std::span<Renderer* const> renderers = _queue.Collect();
  for (size_t i = 0; i < cameras.size(); ++i) Collect(_views[i], cameras[i], renderers, isPlain);
  Collect(_views.back(), nullptr, renderers, isPlain);

  FindChanges(isPlain, processed, effects);
  _lastEffects = effects;
  _lastProcessed = processed;
  _pictureSize = Screen::Size();
  _drawCalls = _changes.IsEmpty() ? 0 : Draw(isPlain, processed, effects);

  for (View& view : _views) view.List.ReleaseTextures();
  _textures.Sweep();
}

void FramePainter::Collect(View& view, const Camera* camera, std::span<Renderer* const> renderers, bool isPlain) {
  view.Background = camera ? camera->Background : std::nullopt;
  view.List.Restart(camera ? camera->WorldToScreen() : Matrix());
  for (Renderer* renderer : renderers) {
    const SceneObject& object = renderer->Owner();
    if (renderer->Tint().a <= 0 || !renderer->IsShownBy(camera)) continue;
    view.List.BeginObject(object.LocalToWorld(), renderer->Tint(), renderer->SharedMaterial.get());
    Guarded([&] { renderer->Draw(view.List); });
  }
  if (!camera) {
    view.List.BeginObject(Matrix(), Color());
    Overlay::Draw(view.List);
  }

  view.Copies.clear();
  for (const DrawList::Batch& batch : view.List.Batches()) {
    TextureCache::Copy& copy = view.Copies.emplace_back();
    Guarded([&] { copy = _textures.Prepare(batch.Source, batch, isPlain); });
  }
}

void FramePainter::FindChanges(bool isPlain, std::optional<size_t> processed, const ScreenEffects& effects) {
  _changes.Restart(Screen::Size());
  const bool isSameLayout = _previous.size() == _views.size() &&
                            std::ranges::equal(_previous, _views, {}, &View::Background, &View::Background);
  const bool isSameSize = _pictureSize == glm::ivec2(Screen::Size());
  if (isPlain || !isSameSize || !isSameLayout) return _changes.AddWholeScreen();

  for (size_t i = 0; i < _views.size() && !_changes.IsWholeScreen(); ++i) AddDifferences(_previous[i], _views[i]);
  // A blur spreads a change over its neighbours, so the effects see the whole picture anew.
  const bool haveEffectsChanged = processed != _lastProcessed || effects != _lastEffects;
  if (haveEffectsChanged || (processed && !_changes.IsEmpty())) _changes.AddWholeScreen();
}

void FramePainter::AddDifferences(const View& before, const View& after) {
  const auto isSame = [&](const DrawList::Piece& old, const DrawList::Piece& now) {
    if (old.VertexCount != now.VertexCount || old.IndexCount != now.IndexCount || old.Min != now.Min ||
        old.Max != now.Max) {
      return false;
    }
    const DrawList::Batch& oldBatch = before.List.Batches()[old.BatchIndex];
    const DrawList::Batch& newBatch = after.List.Batches()[now.BatchIndex];
    if (before.Copies[old.BatchIndex].Generation != after.Copies[now.BatchIndex].Generation ||
        oldBatch.Clip != newBatch.Clip || oldBatch.Look != newBatch.Look) {
      return false;
    }
    const auto oldVertices = before.List.Vertices().subspan(old.FirstVertex, old.VertexCount);
    const auto newVertices = after.List.Vertices().subspan(now.FirstVertex, now.VertexCount);
    if (std::memcmp(oldVertices.data(), newVertices.data(), oldVertices.size_bytes()) != 0) return false;
    const auto oldIndices = before.List.Indices().subspan(old.FirstIndex, old.IndexCount);
    const auto newIndices = after.List.Indices().subspan(now.FirstIndex, now.IndexCount);
    for (size_t k = 0; k < oldIndices.size(); ++k) {
      if (oldIndices[k] - old.FirstVertex != newIndices[k] - now.FirstVertex) return false;
    }
    return true;
  };
  const auto damage = [&](std::span<const DrawList::Piece> pieces) {
    for (const DrawList::Piece& piece : pieces) _changes.Add({piece.Min, piece.Max});
  };

  // The pieces that are found the same in both frames keep their order, so a pixel that none of the others reaches is
  // drawn by the same pieces in the same order as before.
  const std::span<const DrawList::Piece> old = before.List.Pieces();
  const std::span<const DrawList::Piece> now = after.List.Pieces();
  size_t i = 0;
  size_t j = 0;
  while (i < old.size() && j < now.size()) {
    if (isSame(old[i], now[j])) {
      ++i;
      ++j;
      continue;
    }
    size_t skip = 1;
    for (; skip <= LookAhead; ++skip) {
      if (i + skip < old.size() && isSame(old[i + skip], now[j])) {
        damage(old.subspan(i, skip));
        i += skip;
        break;
      }
      if (j + skip < now.size() && isSame(old[i], now[j + skip])) {
        damage(now.subspan(j, skip));
        j += skip;
        break;
      }
    }
    if (skip > LookAhead) {
      damage(old.subspan(i++, 1));
      damage(now.subspan(j++, 1));
    }
  }
  damage(old.subspan(i));
  damage(now.subspan(j));
}

int FramePainter::Draw(bool isPlain, std::optional<size_t> processed, const ScreenEffects& effects) {
  const auto bindFirst = [&] { (processed ? _beforeEffects : _frame).Bind(Screen::Size()); };
  // The effects draw into the picture, and the cameras after them go on there.
  if (processed) _frame.Bind(Screen::Size());
  bindFirst();
  _layers.clear();
  for (const View& view : _views) _layers.push_back({view.List, view.Copies});
  _batches.Upload(_layers, isPlain);

  // A camera with a background covers all that was drawn before it.
  size_t start = 0;
  for (size_t i = 0; i < _views.size() && !isPlain && !processed; ++i) {
    if (_views[i].Background) start = i;
  }
  int drawCalls = 0;
  for (const PixelArea& area : _changes.Areas()) {
    bindFirst();
    if (!_views[start].Background || isPlain) Clear({0, 0, 0}, area);
    for (size_t i = start; i < _views.size(); ++i) {
      if (_views[i].Background) Clear(*_views[i].Background, area);
      drawCalls += _batches.Draw(i, _layers[i], area, isPlain);
      if (i == processed) drawCalls += _effects.Draw(_beforeEffects, _frame, effects);
    }
  }
  return drawCalls;
}

Bitmap FramePainter::ReadPixels() {
  const glm::ivec2 size = _frame.Size();
  Bitmap picture(size.x, size.y);
  _frame.Bind(size);
  glReadPixels(0, 0, picture.Width(), picture.Height(), GL_RGBA, GL_UNSIGNED_BYTE, picture.Pixels().data());
  for (Pixel& pixel : picture.Pixels()) pixel.a = 255;
  return picture;
}

void FramePainter::CopyToWindow(std::span<const PixelArea> areas) {
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
  for (const PixelArea& area : areas) _frame.CopyArea(area.Min, area.Max);
}

}  // namespace Engine
