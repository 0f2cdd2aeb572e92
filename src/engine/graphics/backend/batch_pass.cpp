#include "engine/graphics/backend/batch_pass.h"

#include <cmath>
#include <cstddef>

#include "engine/core/console.h"
#include "engine/device/device.h"

namespace Engine {
namespace {

constexpr const char* VertexShader = R"(
uniform vec2 screenSize;
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 vertexTexCoord;
layout(location = 2) in vec4 vertexTint;
out vec2 texCoord;
out vec4 tint;
void main() {
  gl_Position = vec4(position / screenSize * 2.0 - 1.0, 0.0, 1.0);
  texCoord = vertexTexCoord;
  tint = vec4(vertexTint.rgb * vertexTint.a, vertexTint.a);
})";

// Colours are premultiplied, so one that covers nothing is added. The bias keeps a texture's full detail until it is
// shown at half its size.
constexpr const char* FragmentShader = R"(
uniform sampler2D source;
uniform vec3 shading;  // saturation, glow, cover
in vec2 texCoord;
in vec4 tint;
out vec4 result;
void main() {
  vec4 color = texture(source, texCoord, -0.5) * tint;
  result = vec4(mix(Saturate(color.rgb, shading.x), color.aaa, shading.y), color.a * shading.z);
})";

const void* BufferOffset(size_t bytes) { return reinterpret_cast<const void*>(bytes); }

void DeclareAttribute(GLuint location, GLint components, GLenum type, size_t offset) {
  glEnableVertexAttribArray(location);
  glVertexAttribPointer(location, components, type, type != GL_FLOAT, sizeof(DrawList::ScreenVertex),
                        BufferOffset(offset));
}

template <class T>
void Upload(GLenum target, const GlBuffer& buffer, std::span<const T> data) {
  glBindBuffer(target, buffer);
  glBufferData(target, static_cast<GLsizeiptr>(data.size_bytes()), data.data(), GL_STREAM_DRAW);
}

void Clip(const std::optional<Rect>& area) {
  if (!area) return glDisable(GL_SCISSOR_TEST);
  const auto toPixel = [](Vector2 point) {
    point = glm::round(glm::clamp(point, Vector2(), Screen::Size()));
    return glm::ivec2(Truncate(point.x), Truncate(point.y));
  };
  const glm::ivec2 corner = toPixel(area->Min());
  const glm::ivec2 size = glm::max(toPixel(area->Max()) - corner, 0);
  glEnable(GL_SCISSOR_TEST);
  glScissor(corner.x, corner.y, size.x, size.y);
}

}  // namespace

BatchPass::BatchPass() : _program(VertexShader, FragmentShader) {
  glBindVertexArray(_layout);
  glBindBuffer(GL_ARRAY_BUFFER, _vertices);
  DeclareAttribute(0, 2, GL_FLOAT, offsetof(DrawList::ScreenVertex, Position));
  DeclareAttribute(1, 2, GL_FLOAT, offsetof(DrawList::ScreenVertex, TexCoord));
  DeclareAttribute(2, 4, GL_UNSIGNED_BYTE, offsetof(DrawList::ScreenVertex, Tint));
}

int BatchPass::Draw(const DrawList& list, TextureCache& textures) {
  if (list.Indices().empty()) return 0;
  _program.Use();
  glUniform2f(_screenSize, Screen::Size().x, Screen::Size().y);
  glBindVertexArray(_layout);
  Upload(GL_ARRAY_BUFFER, _vertices, list.Vertices());
  Upload(GL_ELEMENT_ARRAY_BUFFER, _indices, list.Indices());

  glEnable(GL_BLEND);
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  for (const DrawList::Batch& batch : list.Batches()) {
    Guarded([&] {
      textures.Bind(batch.Source, batch.Magnification);
      Clip(batch.Clip);
      glUniform3f(_shading, batch.Look.Saturation, batch.Look.Glow, batch.Look.IsAdditive ? 0 : 1);
      glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.IndexCount), GL_UNSIGNED_INT,
                     BufferOffset(batch.FirstIndex * sizeof(uint32_t)));
    });
  }
  Clip(std::nullopt);
  glDisable(GL_BLEND);
  return static_cast<int>(list.Batches().size());
}

}  // namespace Engine
