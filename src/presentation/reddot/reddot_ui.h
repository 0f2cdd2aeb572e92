#pragma once

#include <string>

#include "engine/ui/label.h"
#include "framework/model.h"

namespace ObelModel {

/// A badge that shows the count of a red-dot path from the moment it is enabled, and hides at 0. It hides by scale,
/// because it must keep listening.
class ReddotUI final : public Behaviour {
 public:
  std::string Path;

  static void Describe(TypeBuilder<ReddotUI>& type);

 private:
  void OnEnabled() override;
  void OnDisabled() override;
  void ReddotCallback(int value);

  Ref<Label> _count;
};

}  // namespace ObelModel
