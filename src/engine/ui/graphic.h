#pragma once

#include "engine/graphics/camera.h"
#include "engine/graphics/renderer.h"
#include "engine/scene/rect_transform.h"
#include "engine/scene/scene_object.h"

namespace Engine {

/// Base of all that is drawn in a UI rectangle and can be hit there by the pointer. A graphic with a mesh of its own
/// overrides `Paint`, and one with a shape of its own `CatchesPointer`.
class Graphic : public Renderer {
 public:
  /// When clear, the pointer reaches what is behind.
  bool ReceivesPointer = true;

  /// The object's rectangle, which is added when the scene has left it out.
  RectTransform& Rectangle() const;
  /// The camera of the graphic's canvas, whatever the object's own layer is.
  Ref<Camera> GetCamera() const;
  /// Multiplies the tint. It is how a control shows its state without changing the tint.
  Color Shade() const { return _shade; }
  void SetShade(Color shade) { _shade = shade; }

  /// Whether a pointer at that screen point hits the graphic. Transparency does not matter.
  bool IsHitAt(Vector2 screenPoint);

  bool IsShownBy(const Camera* camera) const final { return GetCamera().Get() == camera; }
  void Draw(DrawList& list) final;

  static void Describe(TypeBuilder<Graphic>& type);

 protected:
  /// Adds the triangles, in the coordinates of the rectangle, each time the graphic is drawn. The list already
  /// applies the tint and the clip.
  virtual void Paint(DrawList& list) = 0;
  /// Asked for each pointer within the rectangle; answering no lets it through.
  virtual bool CatchesPointer(Vector2 /*screenPoint*/, const Ref<Camera>& /*camera*/) { return true; }
  /// Late in a frame in which the rectangle's size has changed, and in the graphic's first.
  virtual void OnResized() {}

  void OnCreated() override { Rectangle(); }
  void OnLateFrame() override;

 private:
  Color _shade;
  std::optional<Vector2> _size;
};

}  // namespace Engine
