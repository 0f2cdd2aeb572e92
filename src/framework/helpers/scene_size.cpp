#include "framework/helpers/scene_size.h"

#include "engine/core/global.h"
#include "engine/core/reflection.h"
#include "engine/device/device.h"

namespace ObelModel {
namespace {

constexpr float DesignHeight = 750;
constexpr float GreatestSceneHeight = 6.1f;

struct KnownSceneSize {
  float Width = 0;
  float Height = 0;
};

float HeightAtDesignWidth() { return ResolutionHelper::defaultWidth / Screen::Size().x * Screen::Size().y; }

}  // namespace

float SceneSize::Width() {
  float& width = Global<KnownSceneSize>::Get().Width;
  if (width == 0) width = Clamp(Screen::Size().x / ResolutionHelper::defaultWidth * defaultWidth, 0.0f, defaultWidth);
  return width;
}

float SceneSize::Height() {
  float& height = Global<KnownSceneSize>::Get().Height;
  if (height == 0) height = Clamp(HeightAtDesignWidth() / DesignHeight * defaultHeight, 0.0f, GreatestSceneHeight);
  return height;
}

void SceneSize::Describe(TypeBuilder<SceneSize>& type) {
  type.StaticProperty("Width", &Width).StaticProperty("Height", &Height);
}

int ResolutionHelper::Height() { return Truncate(HeightAtDesignWidth()); }

void ResolutionHelper::Describe(TypeBuilder<ResolutionHelper>& type) {
  type.StaticProperty("Width", &Width).StaticProperty("Height", &Height);
}

}  // namespace ObelModel
