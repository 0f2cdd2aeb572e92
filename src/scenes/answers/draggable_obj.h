#pragma once

#include "engine/scene/rect_transform.h"
#include "engine/ui/pointer/pointer_event.h"
#include "framework/model.h"

namespace ObelModel {

/// A UI rectangle that can be dragged about, and clicked. On release it is brought back inside an area that is 750
/// units wide and has the screen's proportions.
class DraggableObj : public Behaviour, public PointerDownHandler, public DragHandler, public ClickHandler {
 public:
  /// Not called for the release that ends a drag.
  Action<> OnClick;

  void OnPointerDown(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override { _imgRect->SetAnchoredPosition(event.Position - offsetPos); }
  void OnEndDrag(const PointerEvent& event) override;
  void OnPointerClick(const PointerEvent& event) override;

  static void Describe(TypeBuilder<DraggableObj>& type);

 private:
  void OnCreated() override { _imgRect = Owner().GetRect(); }

  Vector2 offsetPos;
  Ref<RectTransform> _imgRect;
  bool _isDrag = false;
};

}  // namespace ObelModel
