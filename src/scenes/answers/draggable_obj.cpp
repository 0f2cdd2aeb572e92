#include "scenes/answers/draggable_obj.h"

#include "engine/device/device.h"

namespace ObelModel {
namespace {

constexpr float AreaWidth = 750;

}  // namespace

void DraggableObj::OnPointerDown(const PointerEvent& event) {
  offsetPos = event.Position - _imgRect->AnchoredPosition();
  // A drag that was released off the rectangle has had no click to clear this.
  _isDrag = false;
}

void DraggableObj::OnEndDrag(const PointerEvent&) {
  const Vector2 limit = Screen::Size() / Screen::Size().x * AreaWidth - _imgRect->SizeDelta();
  const Vector2 position = _imgRect->AnchoredPosition();
  _imgRect->SetAnchoredPosition({Clamp(position.x, 0.0f, limit.x), Clamp(position.y, 0.0f, limit.y)});
  _isDrag = true;
}

void DraggableObj::OnPointerClick(const PointerEvent&) {
  if (!std::exchange(_isDrag, false) && OnClick) OnClick();
}

void DraggableObj::Describe(TypeBuilder<DraggableObj>& type) {
  type.Base<Behaviour>().Property("OnClick", &DraggableObj::OnClick);
}

}  // namespace ObelModel
