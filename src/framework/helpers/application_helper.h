#pragma once

#include <memory>
#include <string_view>

#include "engine/assets/content.h"
#include "engine/core/clock.h"
#include "framework/model.h"

namespace ObelModel {

class ApplicationHelper {
 public:
  /// In frames per second.
  static void SetTargetFrame(int frame) { Clock::SetTargetFrameRate(frame); }

  static void Describe(TypeBuilder<ApplicationHelper>& type) { type.Static("SetTargetFrame", &SetTargetFrame); }
};

class ResourcesHelper {
 public:
  /// The resource of that name; null when there is none.
  static std::shared_ptr<Managed> Load(std::string_view path) { return Resources::Load(path); }

  static void Describe(TypeBuilder<ResourcesHelper>& type) { type.Static("Load", &Load); }
};

}  // namespace ObelModel
