#pragma once

#include <memory>

#include "engine/graphics/draw_list.h"
#include "engine/scene/behaviour.h"

namespace Engine {

class Camera;

/// Base of all that is drawn. While it runs, every camera that sees its object's layer asks it for its triangles,
/// in the order that `DrawOrder` describes.
class Renderer : public Behaviour {
 public:
  /// Higher orders are drawn in front.
  int SortingOrder = 0;
  /// Null for plain shading. Other renderers may use the same one.
  std::shared_ptr<Material> SharedMaterial;

  Color Tint() const { return _tint; }
  void SetTint(Color tint) { _tint = tint; }

  /// A material that only this renderer uses: the first call replaces the shared one by a copy.
  std::shared_ptr<Material> OwnMaterial();

  /// Whether the camera draws it. Null stands for the last pass, which draws over all cameras in screen pixels.
  virtual bool IsShownBy(const Camera* camera) const;
  /// Adds the triangles, in the object's own coordinates. It is not called while the tint is fully transparent or no
  /// display is open, and it must not add, move or remove objects.
  virtual void Draw(DrawList& list) = 0;

  static void Describe(TypeBuilder<Renderer>& type);

 private:
  Color _tint;
  std::weak_ptr<Material> _ownMaterial;
};

}  // namespace Engine
