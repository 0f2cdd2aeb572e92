#pragma once

#include <memory>
#include <vector>

#include "engine/graphics/renderer.h"

namespace Engine {

/// Triangles made by code or written in a file. Drawing is unlit and shows both faces, so there are no normals.
class Mesh final : public Asset {
 public:
  std::vector<Vector3> Vertices;
  /// One for each vertex; those left out are (0, 0).
  std::vector<Vector2> TexCoords;
  /// Three indices of vertices for each triangle.
  std::vector<int> Triangles;

  std::shared_ptr<Mesh> Copy() const;

  static void Describe(TypeBuilder<Mesh>& type);
};

/// Holds an object's mesh and draws it as it is in each frame.
class MeshRenderer final : public Renderer {
 public:
  /// Other renderers may use the same one.
  std::shared_ptr<Mesh> SharedMesh;
  /// Null for the plain tint.
  std::shared_ptr<Texture> Surface;

  /// A mesh that only this renderer uses: the first call replaces the shared one by a copy, or makes an empty one.
  std::shared_ptr<Mesh> OwnMesh();
  void SetOwnMesh(std::shared_ptr<Mesh> mesh);

  void Draw(DrawList& list) override;

  static void Describe(TypeBuilder<MeshRenderer>& type);

 private:
  std::weak_ptr<Mesh> _ownMesh;
  std::vector<Vertex> _vertices;
};

}  // namespace Engine
