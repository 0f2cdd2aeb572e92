#pragma once

#include <vector>

#include "engine/core/task.h"
#include "engine/scene/rect_transform.h"
#include "engine/scene/scene_object.h"
#include "framework/model.h"

namespace ObelModel {

/// The geometry of a `RecyclableScrollView`: a pool of cells, used as a ring, that shows a run of consecutive items.
/// A cell that has scrolled out on one side takes the next item on the other, and cells and content are then shifted
/// back by the same amount, so that nothing grows with the number of items.
///
/// A "line" is a row of a vertical list and a column of a horizontal one; it has one cell for each segment.
/// The tasks log their errors and complete normally.
class RecyclingSystem : public Reflected {
 public:
  struct Setup {
    Ref<RectTransform> PrototypeCell;
    Ref<RectTransform> Viewport;
    Ref<RectTransform> Content;
    int DataSource = 0;
    bool IsGrid = false;
    /// Counts only in a grid.
    int Segments = 1;
    /// Both are optional. The second gets a cell's position in the pool and the index of its item.
    Action<Ref<SceneObject>> OnCreate;
    Action<int, int> OnSetCell;
  };

  /// The extent of the pool, and the margin beyond the viewport at which cells are recycled, in viewports.
  static constexpr float MinPoolCoverage = 1.5f;
  static constexpr float RecyclingThreshold = 0.2f;

  Task<> CreateCellPool();
  /// Fills every cell, also those beyond the last item.
  Task<> Refresh(int dataSource, bool back2Start);
  /// Anchors the content at its start and, a frame later, fits it to the pool.
  Task<> InitAsync(Action<> onInitialized);
  /// Recycles after the content has moved by `direction`. Returns how far that has shifted the content.
  Vector2 OnValueChangedListener(Vector2 direction);

 protected:
  /// All that differs between the two directions.
  struct Orientation {
    /// The axis along which the lines follow each other.
    int Axis;
    /// Where cells and content are anchored.
    Vector2 CellAnchor;
    Vector2 ContentAnchor;
    /// The edges of a rectangle in the world, measured so that they grow towards later items.
    float (*Start)(const RectTransform&);
    float (*End)(const RectTransform&);
    bool FillsCellsOnCreation;
    bool CanRefreshInPlace;
  };

  RecyclingSystem(const Setup& setup, const Orientation& orientation);

 private:
  int PoolSize() const { return static_cast<int>(_cellPool.size()); }
  /// The pool position of the cell that shows an item of the current run.
  int CellIndexOf(int item) const { return (_firstCellIndex + item - _firstItem) % PoolSize(); }
  RectTransform& CellOf(int item) const { return *_cellPool[CellIndexOf(item)]; }
  int LastItem() const { return _firstItem + PoolSize() - 1; }
  /// An item's place in the content, whose first line is `_originLine`.
  Vector2 PlaceOf(int item) const;

  void MeasureCells();
  int LinesNeeded() const;
  void Fill(int item) const;
  void Recycle(int item) const;
  /// Makes the first item's line the content's first, and returns the distance by which the cells have moved back.
  Vector2 LayOut();
  void FitContent() const;

  const Setup _setup;
  const Orientation _orientation;
  const int _segments;
  int _dataSource;

  Vector2 _cellSize;
  std::vector<Ref<RectTransform>> _cellPool;
  int _firstItem = 0;
  int _firstCellIndex = 0;
  int _originLine = 0;
  bool _recycling = false;
};

/// From top to bottom. Every refresh returns to the start.
class VerticalRecyclingSystem final : public RecyclingSystem {
 public:
  explicit VerticalRecyclingSystem(const Setup& setup);
};

/// From left to right.
class HorizontalRecyclingSystem final : public RecyclingSystem {
 public:
  explicit HorizontalRecyclingSystem(const Setup& setup);
};

}  // namespace ObelModel
