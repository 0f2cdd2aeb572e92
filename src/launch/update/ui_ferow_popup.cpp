#include "launch/update/ui_ferow_popup.h"

#include "engine/core/global.h"
#include "engine/scene/scene_object.h"

namespace ObelModel {
namespace {

struct Statics {
  Ref<UIFerowPopup> instance;
};

}  // namespace

void UIFerowPopup::Popup(std::string title, std::string content, Action<> confirm, Action<> cancel) {
  Ref<UIFerowPopup>& instance = Global<Statics>::Get().instance;
  if (!instance) instance = SceneObject::Find("UpdateUIRoot")->FindChild("UIFerowPopup")->GetBehaviour<UIFerowPopup>();
  instance->Init(std::move(title), std::move(content), std::move(confirm), std::move(cancel));
  instance->Owner().SetActive(true);
}

void UIFerowPopup::Close() {
  if (const Ref<UIFerowPopup> instance = Global<Statics>::Get().instance) instance->Owner().SetActive(false);
}

void UIFerowPopup::Init(std::string title, std::string content, Action<> confirm, Action<> cancel) {
  Title->SetText(std::move(title));
  ContentText->SetText(std::move(content));
  _confirm = std::move(confirm);
  _cancel = std::move(cancel);
}

void UIFerowPopup::OnCreated() {
  ConformBtn->OnClick.AddListener(Bind(this, &UIFerowPopup::OnConfirm));
  CancelBtn->OnClick.AddListener(Bind(this, &UIFerowPopup::OnCancel));
}

void UIFerowPopup::Answer(const Action<>& action) {
  if (action) action();
  Owner().SetActive(false);
}

void UIFerowPopup::Describe(TypeBuilder<UIFerowPopup>& type) {
  type.Base<Behaviour>()
      .Field("ContentText", &UIFerowPopup::ContentText)
      .Field("Title", &UIFerowPopup::Title)
      .Field("ConformBtn", &UIFerowPopup::ConformBtn)
      .Field("CancelBtn", &UIFerowPopup::CancelBtn);
}

}  // namespace ObelModel
