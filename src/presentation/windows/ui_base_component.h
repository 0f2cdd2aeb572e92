#pragma once

#include <memory>
#include <string>

#include "engine/core/cancellation.h"
#include "engine/ui/ui_animation.h"
#include "framework/entities/component.h"
#include "framework/helpers/reference_collector.h"
#include "presentation/windows/ui_config.h"

namespace ObelModel {

/// Base of the windows. A window's view is an instance of the asset that is addressed by the name of its class;
/// `UIComponent` makes it. This class shows and hides it, with its blur and animation.
class UIBaseComponent : public Component {
 public:
  /// The manager sets these before the awake systems run.
  std::shared_ptr<UIProperty> Properties;
  std::string Name;

  /// Shows the window and starts `InitSubscription`. An override may leave that to a later call of its own.
  virtual Task<> Reveal(Value param);
  /// Hides the window at once and cancels its work. Errors are logged.
  virtual Task<> Hide();
  void Dispose() override;

  /// Behind or in front of the other windows of its layer.
  void SetAsFirstSibling() const { ViewGO->SetAsFirstSibling(); }
  void SetAsLastSibling() const { ViewGO->SetAsLastSibling(); }

  static void Describe(TypeBuilder<UIBaseComponent>& type);

 protected:
  virtual void IntroAnim();
  virtual void OutroAnim();
  /// The place for a window's button loop, which ends with `RevealToken`.
  virtual Task<> InitSubscription();

  /// Cancelled when the window is hidden, disposed or revealed again.
  CancellationToken RevealToken() const { return _cts.Token(); }
  /// Cancelled when the window is next hidden or disposed; it lasts through further reveals.
  CancellationToken HideToken() const { return _untilHidden.Token(); }

  /// Empty when the asset has none.
  Ref<UiAnimation> Animator() const { return ViewGO ? ViewGO->GetBehaviour<UiAnimation>() : nullptr; }
  const ReferenceCollector& References() const { return *ViewGO->GetBehaviour<ReferenceCollector>(); }

 private:
  /// Who switched the blur on, as far as this window knows.
  enum class BlurOwner { Nobody, ThisWindow, Other };

  void CancelWork();

  CancellationSource _cts;
  CancellationSource _untilHidden;
  BlurOwner _blurOwner = BlurOwner::Nobody;
};

}  // namespace ObelModel
