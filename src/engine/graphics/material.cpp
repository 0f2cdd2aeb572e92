/*
 * Looks up shading values by name, duplicates a material and registers its fields for reflection.
 */
#include "engine/graphics/material.h"

#include "engine/core/reflection.h"

namespace Engine {

// An absent name yields the fallback and is not added to the map.
float Material::GetFloat(const std::string& name, float fallback) const {
  const auto property = Floats.find(name);
  return property != Floats.end() ? property->second : fallback;
}

// Copies field by field: a new field must be added here too, or Renderer::OwnMaterial loses it.
std::shared_ptr<Material> Material::Copy() const {
  auto copy = New<Material>();
  copy->SetName(Name());
  copy->Floats = Floats;
  copy->IsAdditive = IsAdditive;
  copy->_tint = _tint;
  return copy;
}

void Material::Describe(TypeBuilder<Material>& type) {
  type.Base<Asset>()
      .Field("Floats", &Material::Floats)
      .Field("IsAdditive", &Material::IsAdditive)
      .Field("Tint", &Material::_tint)
      .Method("HasFloat", &Material::HasFloat)
      .Method("GetFloat", &Material::GetFloat, 0.0f)
      .Method("SetFloat", &Material::SetFloat);
}

}  // namespace Engine
