#include "engine/graphics/backend/frame_painter.h"

#include <array>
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

/// How far around a rectangle the pixels beneath its first change are kept, so that the rectangles of the next frames,
/// which move with what moved, lie within them.
constexpr int KeptMargin = 24;

/// Past so many kept rectangles, the oldest goes.
constexpr size_t MostKept = 2 * Damage::MostAreas;

bool AreMeeting(const PixelArea& first, const PixelArea& second) { return !first.Within(second).IsEmpty(); }

/// The largest part of `area`, cut off on one side, that does not meet `other` and still holds `core`; empty if none
/// does.
PixelArea Apart(const PixelArea& area, const PixelArea& other, const PixelArea& core) {
  if (!AreMeeting(area, other)) return area;
  PixelArea best{};
  for (int axis = 0; axis < 2; ++axis) {
    PixelArea below = area;
    below.Max[axis] = std::min(area.Max[axis], other.Min[axis]);
    PixelArea above = area;
    above.Min[axis] = std::max(area.Min[axis], other.Max[axis]);
    for (const PixelArea& part : {below, above}) {
      const bool holdsCore = core.IsEmpty() || part.Within(core) == core;
      if (holdsCore && part.Count() > best.Count()) best = part;
    }
  }
  return best;
}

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
  _changed.clear();
  const bool isSameLayout = _previous.size() == _views.size() &&
                            std::ranges::equal(_previous, _views, {}, &View::Background, &View::Background);
  const bool isSameSize = _pictureSize == glm::ivec2(Screen::Size());
  if (isPlain || !isSameSize || !isSameLayout) {
    _kept.clear();
    return _changes.AddWholeScreen();
  }

  for (Kept& kept : _kept) kept.IsPlaced = kept.Until.Piece < 0;
  for (size_t i = 0; i < _views.size() && !_changes.IsWholeScreen(); ++i) AddDifferences(i, _previous[i], _views[i]);
  // A blur spreads a change over its neighbours, so the effects see the whole picture anew.
  const bool haveEffectsChanged = processed != _lastProcessed || effects != _lastEffects;
  if (haveEffectsChanged || (processed && !_changes.IsEmpty())) _changes.AddWholeScreen();
  // What the comparison did not follow wholly is not known to hold.
  if (_changes.IsWholeScreen()) _kept.clear();
  std::erase_if(_kept, [](const Kept& kept) { return !kept.IsPlaced || kept.Area.IsEmpty(); });
}

void FramePainter::AddDifferences(size_t viewIndex, const View& before, const View& after) {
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

  // The pieces that are found the same in both frames keep their order, so a pixel that none of the others reaches is
  // drawn by the same pieces in the same order as before. So a kept rectangle holds while no piece that went or
  // appeared before its place reaches into it; its place moves to the first piece of this frame that is not before
  // it.
  const std::span<const DrawList::Piece> old = before.List.Pieces();
  const std::span<const DrawList::Piece> now = after.List.Pieces();
  size_t i = 0;
  size_t j = 0;
  // Whether a change of this view lies before the place of a kept rectangle.
  const auto isBefore = [&](const Kept& kept, bool isBeforeInView) {
    return kept.Until.View > viewIndex || (kept.Until.View == viewIndex && isBeforeInView);
  };
  const auto place = [&] {
    for (Kept& kept : _kept) {
      if (kept.Until.View != viewIndex || kept.IsPlaced || static_cast<ptrdiff_t>(i) < kept.Until.Piece) continue;
      kept.Until.Piece = static_cast<ptrdiff_t>(j);
      kept.IsPlaced = true;
    }
  };
  const auto add = [&](const PixelArea& area, size_t at) {
    _changes.Add(area);
    _changed.push_back({{viewIndex, static_cast<ptrdiff_t>(at)}, area});
  };
  const auto gone = [&](size_t first, size_t count) {
    for (size_t k = first; k < first + count; ++k) {
      const PixelArea area{old[k].Min, old[k].Max};
      add(area, j);
      for (Kept& kept : _kept) {
        if (isBefore(kept, static_cast<ptrdiff_t>(k) < kept.Until.Piece) && AreMeeting(kept.Area, area)) kept.Area = {};
      }
    }
  };
  const auto appeared = [&](size_t first, size_t count) {
    for (size_t k = first; k < first + count; ++k) {
      const PixelArea area{now[k].Min, now[k].Max};
      add(area, k);
      for (Kept& kept : _kept) {
        if (isBefore(kept, !kept.IsPlaced) && AreMeeting(kept.Area, area)) kept.Area = {};
      }
    }
  };

  while (i < old.size() && j < now.size()) {
    place();
    if (isSame(old[i], now[j])) {
      ++i;
      ++j;
      continue;
    }
    size_t skip = 1;
    for (; skip <= LookAhead; ++skip) {
      if (i + skip < old.size() && isSame(old[i + skip], now[j])) {
        gone(i, skip);
        i += skip;
        break;
      }
      if (j + skip < now.size() && isSame(old[i], now[j + skip])) {
        appeared(j, skip);
        j += skip;
        break;
      }
    }
    if (skip > LookAhead) {
      gone(i++, 1);
      appeared(j++, 1);
    }
  }
  place();
  gone(i, old.size() - i);
  i = old.size();
  place();
  appeared(j, now.size() - j);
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
  _begin = {};
  for (size_t i = 0; i < _views.size() && !isPlain && !processed; ++i) {
    if (_views[i].Background) _begin.View = i;
  }
  // The plain way and effects draw the whole screen, where the comparison has let go of all that was kept.
  const bool isKeeping = !_changes.IsWholeScreen();
  int drawCalls = 0;
  for (const PixelArea& area : _changes.Areas()) {
    bindFirst();
    drawCalls +=
        isKeeping ? DrawKeeping(area) : DrawBetween(area, _begin, {_views.size()}, isPlain, processed, effects);
  }
  return drawCalls;
}

int FramePainter::DrawBetween(const PixelArea& area, Place from, Place to, bool isPlain,
                              std::optional<size_t> processed, const ScreenEffects& effects) {
  int drawCalls = 0;
  for (size_t i = from.View; i < _views.size() && Place{i} < to; ++i) {
    if (from <= Place{i}) {
      if (i == _begin.View && (!_views[i].Background || isPlain)) Clear({0, 0, 0}, area);
      if (_views[i].Background) Clear(*_views[i].Background, area);
    }
    const BatchPass::PieceRange range{i == from.View ? static_cast<size_t>(std::max<ptrdiff_t>(from.Piece, 0)) : 0,
                                      i == to.View ? static_cast<size_t>(std::max<ptrdiff_t>(to.Piece, 0)) : SIZE_MAX};
    drawCalls += _batches.Draw(i, _layers[i], area, isPlain, range);
    if (i == processed) drawCalls += _effects.Draw(_beforeEffects, _frame, effects);
  }
  return drawCalls;
}

int FramePainter::DrawKeeping(const PixelArea& area) {
  const Place end{_views.size()};
  const auto firstChange = [&](const PixelArea& part) {
    Place first = end;
    for (const Change& change : _changed) {
      if (AreMeeting(change.Area, part)) first = std::min(first, change.Where);
    }
    return first;
  };
  const Place first = firstChange(area);
  // A kept rectangle that holds most of this one gives that part, and the rest is drawn on its own.
  for (const Kept& kept : _kept) {
    const PixelArea part = area.Within(kept.Area);
    if (part.Count() * 2 < area.Count() || kept.Until > firstChange(part)) continue;
    _frame.Bind(Screen::Size());
    _keptPicture.CopyArea(part.Min, part.Max);
    int drawCalls = DrawBetween(part, kept.Until, end, false, std::nullopt, {});
    const std::array rest{PixelArea{area.Min, {part.Min.x, area.Max.y}}, PixelArea{{part.Max.x, area.Min.y}, area.Max},
                          PixelArea{{part.Min.x, area.Min.y}, {part.Max.x, part.Min.y}},
                          PixelArea{{part.Min.x, part.Max.y}, {part.Max.x, area.Max.y}}};
    for (const PixelArea& other : rest) {
      if (!other.IsEmpty()) drawCalls += DrawKeeping(other);
    }
    return drawCalls;
  }
  if (first <= _begin) return DrawBetween(area, _begin, end, false, std::nullopt, {});

  // The rectangle and what lies around it are drawn up to the first change and kept, then drawn on.
  // Where it would meet other kept rectangles, of pixels beneath another place, the older gives way to the rectangle
  // and the margin to the older.
  PixelArea grown = PixelArea{area.Min - KeptMargin, area.Max + KeptMargin}.Within({{0, 0}, Screen::Size()});
  for (Kept& kept : _kept) {
    if (kept.Until == first) continue;
    kept.Area = Apart(kept.Area, area, {});
    grown = Apart(grown, kept.Area, area);
  }
  // What the new rectangle holds wholly it holds anew.
  std::erase_if(_kept, [&](const Kept& kept) { return kept.Area.IsEmpty() || grown.Within(kept.Area) == kept.Area; });
  int drawCalls = DrawBetween(grown, _begin, first, false, std::nullopt, {});
  _keptPicture.Bind(Screen::Size());
  _frame.CopyArea(grown.Min, grown.Max);
  _frame.Bind(Screen::Size());
  if (_kept.size() == MostKept) _kept.erase(_kept.begin());
  _kept.push_back({grown, first, true});
  return drawCalls + DrawBetween(grown, first, end, false, std::nullopt, {});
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
