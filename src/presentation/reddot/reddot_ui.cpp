#include "presentation/reddot/reddot_ui.h"

#include "framework/log.h"
#include "presentation/reddot/reddot_component.h"

namespace ObelModel {

void ReddotUI::OnEnabled() {
  ReddotComponent& tree = Require(ReddotComponent::Instance());
  // A held count reaches only the first listener, and a count that is written again unchanged reaches nobody, so a
  // badge of a screen loaded anew reads the count that its path has now rather than keep the look of its template.
  const bool isHeld = tree.GetTreeNode(Path)->IsCached;
  const auto node = tree.AddListener(Path, Bind(this, &ReddotUI::ReddotCallback));
  if (!isHeld) ReddotCallback(node->Value());
}

void ReddotUI::OnDisabled() {
  if (const auto tree = ReddotComponent::Instance()) tree->RemoveListener(Path, Bind(this, &ReddotUI::ReddotCallback));
}

void ReddotUI::ReddotCallback(int value) {
  Log::Debug("[Reddot] callback path = {0}, value = {1}", Path, value);
  Owner().SetLocalScale(Vector3(value > 0 ? 1 : 0));
  _count->SetText(std::to_string(value));
}

void ReddotUI::Describe(TypeBuilder<ReddotUI>& type) {
  type.Base<Behaviour>().Field("Path", &ReddotUI::Path).Field("_count", &ReddotUI::_count);
}

}  // namespace ObelModel
