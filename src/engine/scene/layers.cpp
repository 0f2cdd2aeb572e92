/*
 * Looks layer names up in the build settings at each call and keeps no copy.
 */
#include "engine/scene/layers.h"

#include "engine/device/build_settings.h"

namespace Engine {

int Layers::IndexOf(std::string_view name) {
  // An empty name finds nothing; otherwise it would match the first unnamed layer.
  for (int index = 0; index < Count && !name.empty(); ++index) {
    if (NameOf(index) == name) return index;
  }
  return -1;
}

std::string Layers::NameOf(int index) {
  const Json* names = BuildSettings::Find("layers");
  if (!names) return index == 0 ? "Default" : "";
  return index >= 0 && index < std::ssize(names->AsArray()) ? names->AsArray()[index].AsText() : "";
}

}  // namespace Engine
