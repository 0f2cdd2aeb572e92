#pragma once

#include <vector>

#include "presentation/buttons/button_state_ex.h"

namespace ObelModel {

/// Shows one of several pages and, optionally, makes the button of that page the active one.
class TabGroup final : public Behaviour {
 public:
  /// Both clamp the index to the pages there are.
  Ref<SceneObject> GetTab(int index) const { return At(_tabs, ClampIndex(index)); }
  void SetTab(int index);

  static void Describe(TypeBuilder<TabGroup>& type);

 private:
  void OnCreated() override;

  int ClampIndex(int index) const { return Clamp(index, 0, static_cast<int>(_tabs.size()) - 1); }
  void SetBtn(int index, bool isActive) const;

  std::vector<Ref<SceneObject>> _tabs;
  bool _withBtn = false;
  std::vector<Ref<ButtonStateEx>> _btns;
  /// The page to show at first; from then on the current one.
  int _index = 0;
};

}  // namespace ObelModel
