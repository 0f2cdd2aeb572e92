#include "engine/graphics/backend/batch_pass.h"

#include <cmath>
#include <cstddef>
#include <string>

#include "engine/core/console.h"
#include "engine/device/device.h"

namespace Engine {
namespace {

constexpr const char* VertexShader = R"(
uniform vec2 screenSize;
uniform float depth;
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 vertexTexCoord;
layout(location = 2) in vec4 vertexTint;
out vec2 texCoord;
out vec4 tint;
void main() {
  gl_Position = vec4(position / screenSize * 2.0 - 1.0, depth, 1.0);
  texCoord = vertexTexCoord;
  tint = vec4(vertexTint.rgb * vertexTint.a, vertexTint.a);
})";

// Colours are premultiplied, so one that covers nothing is added. The bias keeps a texture's full detail until it is
// shown at half its size; without smaller versions it changes nothing. With a saturation of 1, no glow and full cover
// the shading changes nothing either, and the plain sprite is left with texture times tint, or the tint alone for
// plain white.
constexpr const char* FragmentShader = R"(
uniform sampler2D source;
uniform vec3 shading;  // saturation, glow, cover
in vec2 texCoord;
in vec4 tint;
out vec4 result;
void main() {
#if defined(UNTEXTURED)
  vec4 color = tint;
#elif defined(BIASED)
  vec4 color = texture(source, texCoord, -0.5) * tint;
#else
  vec4 color = texture(source, texCoord) * tint;
#endif
#ifdef SHADED
  result = vec4(mix(Saturate(color.rgb, shading.x), color.aaa, shading.y), color.a * shading.z);
#else
  result = color;
#endif
})";

constexpr const char* TexturingDefinitions[] = {"#define UNTEXTURED\n", "", "#define BIASED\n"};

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

/// The pixels that the clip leaves, as the scissor rounds them.
PixelArea ClipArea(const std::optional<Rect>& clip) {
  if (!clip) return {glm::ivec2(INT_MIN), glm::ivec2(INT_MAX)};
  const auto toPixel = [](Vector2 point) {
    point = glm::round(glm::clamp(point, Vector2(), Screen::Size()));
    return glm::ivec2(Truncate(point.x), Truncate(point.y));
  };
  return {toPixel(clip->Min()), toPixel(clip->Max())};
}

bool IsOpaque(const DrawList::Batch& batch, const TextureCache::Copy& copy) {
  return copy.IsOpaque && batch.HasOpaqueTint && !batch.Look.IsAdditive;
}

/// Batch by batch, from the front, so that a later one lies nearer. Depth runs from -1 (near) to 1 (far, as cleared).
float DepthOf(size_t index, size_t count) {
  return 1 - 2 * static_cast<float>(index + 1) / static_cast<float>(count + 1);
}

}  // namespace

BatchPass::Shader::Shader(bool isShaded, Texturing texturing)
    : Program(
          VertexShader,
          (std::string(isShaded ? "#define SHADED\n" : "") + TexturingDefinitions[texturing] + FragmentShader).c_str()),
      ScreenSize(Program.Uniform("screenSize")),
      Depth(Program.Uniform("depth")),
      Shading(Program.Uniform("shading")) {}

BatchPass::Streams::Streams() {
  glBindVertexArray(Layout);
  glBindBuffer(GL_ARRAY_BUFFER, Vertices);
  DeclareAttribute(0, 2, GL_FLOAT, offsetof(DrawList::ScreenVertex, Position));
  DeclareAttribute(1, 2, GL_FLOAT, offsetof(DrawList::ScreenVertex, TexCoord));
  DeclareAttribute(2, 4, GL_UNSIGNED_BYTE, offsetof(DrawList::ScreenVertex, Tint));
}

BatchPass::BatchPass() {
  for (size_t i = 0; i < _shaders.size(); ++i) {
    _shaders[i] = std::make_unique<Shader>(i >= TexturingCount, static_cast<Texturing>(i % TexturingCount));
  }
}

void BatchPass::Upload(std::span<const Layer> layers) {
  while (_streams.size() < layers.size()) _streams.push_back(std::make_unique<Streams>());
  for (size_t i = 0; i < layers.size(); ++i) {
    if (layers[i].List.Indices().empty()) continue;
    glBindVertexArray(_streams[i]->Layout);
    Engine::Upload(GL_ARRAY_BUFFER, _streams[i]->Vertices, layers[i].List.Vertices());
    Engine::Upload(GL_ELEMENT_ARRAY_BUFFER, _streams[i]->Indices, layers[i].List.Indices());
  }
}

int BatchPass::Draw(size_t layerIndex, const Layer& layer, const PixelArea& area, bool isPlain) {
  const std::span<const DrawList::Batch> batches = layer.List.Batches();
  if (batches.empty()) return 0;
  glBindVertexArray(_streams.at(layerIndex)->Layout);
  glEnable(GL_SCISSOR_TEST);
  int drawCalls = 0;

  bool hasOpaque = false;
  for (size_t i = 0; i < batches.size() && !isPlain; ++i) {
    hasOpaque = hasOpaque || IsOpaque(batches[i], layer.Copies[i]);
  }
  if (hasOpaque) {
    glScissor(area.Min.x, area.Min.y, area.Max.x - area.Min.x, area.Max.y - area.Min.y);
    glDepthMask(GL_TRUE);
    glClearDepthf(1);
    glClear(GL_DEPTH_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    for (size_t i = batches.size(); i-- > 0;) {
      if (IsOpaque(batches[i], layer.Copies[i])) {
        drawCalls += DrawBatch(layer, i, area, isPlain, DepthOf(i, batches.size()));
      }
    }
    glDepthMask(GL_FALSE);
    glDepthFunc(GL_LESS);
  }

  glEnable(GL_BLEND);
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  for (size_t i = 0; i < batches.size(); ++i) {
    if (!hasOpaque || !IsOpaque(batches[i], layer.Copies[i])) {
      drawCalls += DrawBatch(layer, i, area, isPlain, hasOpaque ? DepthOf(i, batches.size()) : 0);
    }
  }
  glDisable(GL_BLEND);
  glDisable(GL_DEPTH_TEST);
  glDepthMask(GL_TRUE);
  glDisable(GL_SCISSOR_TEST);
  return drawCalls;
}

const BatchPass::Shader& BatchPass::ShaderFor(const DrawList::Batch& batch, const TextureCache::Copy& copy,
                                              bool isPlain) const {
  const bool isShaded = isPlain || batch.Look != DrawList::Shading();
  const Texturing texturing = isPlain || copy.HasMipmaps ? Biased : copy.IsWhite ? Untextured : Textured;
  return *_shaders[(isShaded ? TexturingCount : 0) + texturing];
}

int BatchPass::DrawBatch(const Layer& layer, size_t index, const PixelArea& area, bool isPlain, float depth) {
  const DrawList::Batch& batch = layer.List.Batches()[index];
  const TextureCache::Copy& copy = layer.Copies[index];
  // The plain way trusts no bounds, so that it stays a fair reference.
  PixelArea drawn = area.Within(ClipArea(batch.Clip));
  if (!isPlain) drawn = drawn.Within({batch.Min, batch.Max});
  if (copy.Name == 0 || batch.IndexCount == 0 || drawn.IsEmpty()) return 0;

  const Shader& shader = ShaderFor(batch, copy, isPlain);
  shader.Program.Use();
  glUniform2f(shader.ScreenSize, Screen::Size().x, Screen::Size().y);
  glUniform1f(shader.Depth, depth);
  glUniform3f(shader.Shading, batch.Look.Saturation, batch.Look.Glow, batch.Look.IsAdditive ? 0 : 1);
  glBindTexture(GL_TEXTURE_2D, copy.Name);
  glScissor(drawn.Min.x, drawn.Min.y, drawn.Max.x - drawn.Min.x, drawn.Max.y - drawn.Min.y);
  glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.IndexCount), GL_UNSIGNED_INT,
                 BufferOffset(batch.FirstIndex * sizeof(uint32_t)));
  return 1;
}

}  // namespace Engine
