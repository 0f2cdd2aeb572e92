#pragma once

#include <array>
#include <memory>
#include <string>

#include "engine/ui/image.h"
#include "framework/events/systems.h"
#include "presentation/buttons/button_ex.h"
#include "presentation/windows/ui_base_component.h"

namespace ObelModel {

/// Shows a screenshot and lets the child send it to the chat apps or save it to the gallery. Each action is reported
/// with "OnShareSuccess" or "OnShareFailed". The apps get the file of the latest capture, not the picture shown.
class UIShareComponent final : public UIBaseComponent {
 public:
  /// The second argument of "OnShareSuccess".
  enum class Target { Save = 1, Talzo, Feedwall, Zuvi, Zuvispace };

  void Awake();
  /// Only decides which apps are offered: never the other one to a player who has logged in through one, and on iOS
  /// only those that are installed.
  Task<> Reveal(Value param) override;
  /// Shows the window, and completes when it is hidden or spawned again. Without a picture the last one stays.
  Task<> Spawn(std::shared_ptr<Texture> screenshot, int shareFrom);

  Task<> OnBack() { return Hide(); }
  /// Sees to the permission, with a hint where one is needed, and saves the picture.
  Task<> OnSave();
  /// These report success as soon as the account SDK has the request.
  void OnTalzo() const { Send(Target::Talzo); }
  void OnFeedwall() const { Send(Target::Feedwall); }
  void OnZuvi() const { Send(Target::Zuvi); }
  void OnZuvispace() const { Send(Target::Zuvispace); }
  /// Posts the screenshot file to the feed of a channel, without any test or event.
  static void ShareImage(const std::string& channel);

  static void Describe(TypeBuilder<UIShareComponent>& type);

 protected:
  Task<> InitSubscription() override;

 private:
  void Send(Target target) const;
  void ReportSuccess(Target target) const;
  void OnSaved(bool success, const std::string& path);

  Ref<ButtonEx> _back;
  Ref<ButtonEx> _talzo;
  Ref<ButtonEx> _zuvi;
  Ref<ButtonEx> _feedwall;
  Ref<ButtonEx> _save;
  Ref<ButtonEx> _zuvispace;
  Ref<RawImage> _screenshot;

  CompletionSource<> _hideCTS;
  std::shared_ptr<Texture> _rawTexture;
  int _shareFrom = 0;
};

class UIShareComponentAwakeSystem final
    : public ObjectSystem<UIShareComponentAwakeSystem, AwakeSystem<UIShareComponent>> {
  void Awake(UIShareComponent& self) override { self.Awake(); }
};

}  // namespace ObelModel
