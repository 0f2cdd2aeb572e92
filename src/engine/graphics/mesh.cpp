/*
 * Copies and checks meshes, and turns the current one into vertices on each draw. Changes to a
 * mesh therefore show without any notice to its renderer.
 */
#include "engine/graphics/mesh.h"

#include "engine/core/reflection.h"

namespace Engine {

std::shared_ptr<Mesh> Mesh::Copy() const {
  auto copy = New<Mesh>();
  copy->SetName(Name());
  copy->Vertices = Vertices;
  copy->TexCoords = TexCoords;
  copy->Triangles = Triangles;
  return copy;
}

void Mesh::Describe(TypeBuilder<Mesh>& type) {
  type.Base<Asset>()
      .Field("Vertices", &Mesh::Vertices)
      .Field("TexCoords", &Mesh::TexCoords)
      .Field("Triangles", &Mesh::Triangles)
      .AfterLoad([](Mesh& mesh) {
        // The results are dropped: the lookups only check that each index has a vertex.
        for (const int index : mesh.Triangles) At(mesh.Vertices, index);
      });
}

std::shared_ptr<Mesh> MeshRenderer::OwnMesh() {
  // The weak pointer remembers the mesh made for this renderer, so assigning another SharedMesh
  // leads to a new copy. Null is tested first because an expired pointer would equal it.
  if (!SharedMesh || SharedMesh != _ownMesh.lock()) SetOwnMesh(SharedMesh ? SharedMesh->Copy() : New<Mesh>());
  return SharedMesh;
}

void MeshRenderer::SetOwnMesh(std::shared_ptr<Mesh> mesh) { _ownMesh = SharedMesh = std::move(mesh); }

void MeshRenderer::Draw(DrawList& list) {
  if (!SharedMesh) return;
  const Mesh& mesh = *SharedMesh;
  // The buffer is a member so that its memory is reused between draws.
  _vertices.resize(mesh.Vertices.size());
  for (size_t i = 0; i < _vertices.size(); ++i) {
    _vertices[i] = {mesh.Vertices[i], i < mesh.TexCoords.size() ? mesh.TexCoords[i] : Vector2()};
  }
  list.AddTriangles(Surface, _vertices, mesh.Triangles);
}

void MeshRenderer::Describe(TypeBuilder<MeshRenderer>& type) {
  type.Base<Renderer>().Field("Mesh", &MeshRenderer::SharedMesh).Field("Surface", &MeshRenderer::Surface);
}

}  // namespace Engine
