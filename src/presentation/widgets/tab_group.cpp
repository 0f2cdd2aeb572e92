/*
 * Keeps one page active and the button states in step with it. `OnCreated` applies the configured
 * index to the pages and buttons, and `SetTab` then changes just the old and the new one.
 */
#include "presentation/widgets/tab_group.h"

namespace ObelModel {

void TabGroup::SetTab(int index) {
  index = ClampIndex(index);
  if (index == _index) return;
  const Ref<SceneObject> page = GetTab(index);
  const int last = std::exchange(_index, index);
  GetTab(last)->SetActive(false);
  page->SetActive(true);

  // The last button stands for the pages that have none.
  const int lastButton = static_cast<int>(_btns.size()) - 1;
  // Off must come before on: with three buttons, going from page 3 to page 4 addresses button 2
  // twice, and it has to end up active. Without buttons the index is -1, which `SetBtn` ignores.
  SetBtn(std::min(last, lastButton), false);
  SetBtn(std::min(index, lastButton), true);
}

void TabGroup::OnCreated() {
  for (int i = 0; i < std::ssize(_tabs); ++i) {
    _tabs[i]->SetActive(i == _index);
    SetBtn(i, i == _index);
  }
}

void TabGroup::SetBtn(int index, bool isActive) const {
  if (!_withBtn || index < 0 || index >= std::ssize(_btns)) return;
  _btns[index]->SetState(isActive ? ButtonState::ActivateInteractive : ButtonState::InActiveInteractive);
}

void TabGroup::Describe(TypeBuilder<TabGroup>& type) {
  type.Base<Behaviour>()
      .Field("_tabs", &TabGroup::_tabs)
      .Field("_withBtn", &TabGroup::_withBtn)
      .Field("_btns", &TabGroup::_btns)
      .Field("_index", &TabGroup::_index)
      .Method("GetTab", &TabGroup::GetTab)
      .Method("SetTab", &TabGroup::SetTab);
}

}  // namespace ObelModel
