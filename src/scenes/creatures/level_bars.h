#pragma once

#include "engine/graphics/sprite_renderer.h"
#include "engine/scene/rect_transform.h"
#include "framework/model.h"

namespace ObelModel {

/// An empty bar as long as the highest level, behind a full one as long as the current level. Each keeps the size
/// that the scene gave it until its level is first set.
class LevelBar : public Behaviour {
 public:
  int Max() const { return _max; }
  /// At least 1.
  void SetMax(int level);
  int Current() const { return _current; }
  /// At least 0.
  void SetCurrent(int level);

  static void Describe(TypeBuilder<LevelBar>& type);

 protected:
  /// The first level has a width of its own.
  struct Measures {
    float FirstLevel;
    float FurtherLevel;
    float Height;
  };

  LevelBar(int max, int current, Measures measures) : _max(max), _current(current), _measures(measures) {}

  virtual void ResizeEmpty(Vector2 size) = 0;
  virtual void ResizeFull(Vector2 size) = 0;

 private:
  Vector2 SizeFor(int level) const;

  int _max;
  int _current;
  Measures _measures;
};

/// A level bar of two sliced sprites in the scene.
class LevelTiled final : public LevelBar {
 public:
  LevelTiled() : LevelBar(2, 0, {.FirstLevel = 0.32f, .FurtherLevel = 0.23f, .Height = 0.36f}) {}

  static void Describe(TypeBuilder<LevelTiled>& type);

 private:
  void ResizeEmpty(Vector2 size) override;
  void ResizeFull(Vector2 size) override { _full->SetSize(size); }

  Ref<SpriteRenderer> _empty;
  Ref<SpriteRenderer> _full;
};

/// A level bar of two UI rectangles.
class LevelTiledUI final : public LevelBar {
 public:
  LevelTiledUI() : LevelBar(3, 1, {.FirstLevel = 32, .FurtherLevel = 23, .Height = 36}) {}

  static void Describe(TypeBuilder<LevelTiledUI>& type);

 private:
  void ResizeEmpty(Vector2 size) override { _empty->SetSizeDelta(size); }
  void ResizeFull(Vector2 size) override { _full->SetSizeDelta(size); }

  Ref<RectTransform> _empty;
  Ref<RectTransform> _full;
};

}  // namespace ObelModel
