#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/assets/asset.h"
#include "engine/core/math.h"

namespace Engine {

/// How a renderer's triangles are shaded. It has the float properties that it was given, of which three change the
/// picture: "Opacity" (1 when absent), "Saturation" (1; 0 is grey) and "Glow" (0; 1 is white).
class Material final : public Asset {
 public:
  std::map<std::string, float> Floats;
  /// Adds its light to what is behind it instead of covering it.
  bool IsAdditive = false;

  Color Tint() const { return _tint; }
  void SetTint(Color tint) { _tint = tint; }

  bool HasFloat(const std::string& name) const { return Floats.contains(name); }
  float GetFloat(const std::string& name, float fallback = 0) const;
  void SetFloat(const std::string& name, float value) { Floats[name] = value; }

  std::shared_ptr<Material> Copy() const;

  static void Describe(TypeBuilder<Material>& type);

 private:
  Color _tint;
};

}  // namespace Engine
