#pragma once

#include <memory>

#include "engine/ui/controls/scroll_view.h"
#include "presentation/lists/recycling_system.h"

namespace ObelModel {

/// A scroll view for long lists and grids that keeps only a small pool of cells and refills them as they scroll.
/// Its tasks log their errors and complete normally.
class RecyclableScrollView final : public ScrollView {
 public:
  enum class DirectionType { Vertical, Horizontal };

  /// The number of items, as last given to `InitAsync`.
  int DataSource = 0;
  bool IsGrid = false;
  /// An object of the scene or a template. Cells keep its proportions and share the content's breadth.
  Ref<RectTransform> PrototypeCell;
  DirectionType Direction = DirectionType::Vertical;

  /// The columns of a vertical grid, the rows of a horizontal one. Writing raises it to at least 2.
  int Segments() const { return _segments; }
  void SetSegments(int segments) { _segments = std::max(segments, 2); }

  /// The first call builds the cells and must finish before the next; later ones only refresh back to the start.
  /// `onCreate` gets each new cell. `onSetCell` gets a cell's position in the pool and the index of its item, which
  /// lies beyond the last item when there are fewer items than cells.
  Task<> InitAsync(int dataSource, Action<Ref<SceneObject>> onCreate, Action<int, int> onSetCell);
  /// The initialisation itself, for `DataSource` items.
  Task<> InitAsync(Action<Ref<SceneObject>> onCreate, Action<int, int> onSetCell);
  /// Refills the cells; only a horizontal list can keep its place. `OnValueChanged` loses others' run-time listeners.
  Task<> Refresh(int dataSource, bool back2Start);

  void OnValueChangedListener(Vector2 normalizedPos);

  static void Describe(TypeBuilder<RecyclableScrollView>& type);

 protected:
  void OnStart() override;

 private:
  void SetScrollAxis(DirectionType direction);
  void Listen();

  int _segments = 0;
  std::shared_ptr<RecyclingSystem> _recyclingSystem;
  Vector2 _prevAnchoredPos;
  bool _hasInit = false;
};
OBEL_ENUM(RecyclableScrollView::DirectionType, Vertical, Horizontal);

}  // namespace ObelModel
