#pragma once

#include "engine/scene/wired_event.h"
#include "engine/ui/pointer/pointer_event.h"
#include "framework/model.h"

namespace ObelModel {

/// A button that changes its scale while it is pressed. Every release counts as a click, wherever the pointer is.
class StoryButtonScaleBehaviour : public Behaviour, public PointerDownHandler, public PointerUpHandler {
 public:
  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;

  static void Describe(TypeBuilder<StoryButtonScaleBehaviour>& type);

 private:
  float _sacleTo = 1;
  WiredEvent<> _onClick;
};

}  // namespace ObelModel
