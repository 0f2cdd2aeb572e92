/*
 * Runs the common life of a window: `Reveal` sets blur, intro and view and starts the button loop,
 * and `Hide` undoes this and cancels what was waiting. Two cancellation sources carry that end to
 * the window's tasks, one renewed by each reveal and one by each hide. `_blurOwner` remembers
 * between the two calls whether the blur is this window's to clear.
 */
#include "presentation/windows/ui_base_component.h"

#include "framework/helpers/scene_object_helper.h"
#include "framework/log.h"
#include "presentation/post_processing/post_processing_manager.h"

namespace ObelModel {

Task<> UIBaseComponent::Reveal(Value /*param*/) try {
  // The new source is in place before the old one is cancelled, which ends the button loop of an
  // earlier reveal.
  std::exchange(_cts, {}).Cancel();
  const UIProperty& properties = Require(Properties);
  if (properties.WithBlur) {
    // If window A has switched the blur on and B opens over it, B notes `Other` and leaves the
    // blur alone when it hides.
    if (PostProcessingManager::GetEffect(PostProcessingType::Bokeh) == 0) {
      PostProcessingManager::SetEffect(PostProcessingType::Bokeh, 1);
      _blurOwner = BlurOwner::ThisWindow;
    } else if (_blurOwner == BlurOwner::Nobody) {
      _blurOwner = BlurOwner::Other;
    }
  }
  if (properties.IsTween) IntroAnim();
  SceneObjectHelper::SetActive(ViewGO, 1);
  // Detached, because a button loop lasts as long as the window is shown and `Reveal` must not
  // wait for it.
  InitSubscription().Detach();
  co_return;
} catch (const std::exception& error) {
  Log::Error(error);
  throw;
}

Task<> UIBaseComponent::Hide() {
  // Guarded so that an error in here cannot keep the view visible or its work running.
  Guarded([this] {
    const UIProperty& properties = Require(Properties);
    if (std::exchange(_blurOwner, BlurOwner::Nobody) != BlurOwner::Other && properties.WithBlur) {
      PostProcessingManager::SetEffect(PostProcessingType::Bokeh, 0);
    }
    if (properties.IsTween) OutroAnim();
  });
  SceneObjectHelper::SetActive(ViewGO, 0);
  CancelWork();
  co_return;
}

void UIBaseComponent::Dispose() {
  if (IsDisposed()) return;
  // Holds the window while cancelled tasks let go of their references to it.
  const auto self = Share(*this);
  CancelWork();
  Component::Dispose();
}

void UIBaseComponent::CancelWork() {
  // Whoever is released may reveal the window again, and must then find a fresh source.
  const CancellationSource untilHidden = std::exchange(_untilHidden, {});
  _cts.Cancel();
  untilHidden.Cancel();
}

void UIBaseComponent::IntroAnim() {
  if (const auto animator = Animator()) animator->Play(UiAnimationStage::Intro);
}

void UIBaseComponent::OutroAnim() {
  if (const auto animator = Animator()) animator->Play(UiAnimationStage::Outro);
}

Task<> UIBaseComponent::InitSubscription() { co_return; }

void UIBaseComponent::Describe(TypeBuilder<UIBaseComponent>& type) {
  type.Base<Component>()
      .Property("Properties", &UIBaseComponent::Properties)
      .Property("Name", &UIBaseComponent::Name)
      .Method("Reveal", &UIBaseComponent::Reveal, nullptr)
      .Method("Hide", &UIBaseComponent::Hide)
      .Method("SetAsFirstSibling", &UIBaseComponent::SetAsFirstSibling)
      .Method("SetAsLastSibling", &UIBaseComponent::SetAsLastSibling);
}

}  // namespace ObelModel
