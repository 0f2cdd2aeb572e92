#include "engine/graphics/backend/batch_pass.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <string>

#include "engine/core/console.h"
#include "engine/device/device.h"

namespace Engine {
namespace {

/// The shader's bias keeps a texture's full detail until it is shown at about half its size. At exactly half, a
/// quarter, an eighth, it takes the smaller version made for that size: a bias of a half would leave such art on the
/// edge between two levels, where the rasteriser's rounding picks one or the other square by square.
constexpr float Bias = -0.45f;

constexpr const char* VertexShader = R"(
uniform vec2 screenSize;
// The pieces drawn lie strictly between these depths; the others are put outside the clip volume. The plain way's
// vertices have no depth, and take 0.
uniform vec2 depthRange;
layout(location = 0) in vec3 position;
layout(location = 1) in vec2 vertexTexCoord;
layout(location = 2) in vec4 vertexTint;
out vec2 texCoord;
out vec4 tint;
void main() {
  gl_Position = position.z > depthRange.x && position.z < depthRange.y
                    ? vec4(position.xy / screenSize * 2.0 - 1.0, position.z, 1.0)
                    : vec4(2.0, 2.0, 2.0, 1.0);
  texCoord = vertexTexCoord;
  tint = vec4(vertexTint.rgb * vertexTint.a, vertexTint.a);
})";

// Colours are premultiplied, so one that covers nothing is added. Without smaller versions the bias changes nothing.
// With a saturation of 1, no glow and full cover the shading changes nothing either, and the plain sprite is left with
// texture times tint, or the tint alone for plain white. A tint of opaque white changes nothing, so triangles that
// all have it are left with the texture alone.
constexpr const char* FragmentShader = R"(
uniform sampler2D source;
uniform vec3 shading;  // saturation, glow, cover
in vec2 texCoord;
in vec4 tint;
out vec4 result;
void main() {
#if defined(UNTEXTURED)
  vec4 color = tint;
#elif defined(BIASED) && defined(TINTED)
  vec4 color = texture(source, texCoord, BIAS) * tint;
#elif defined(BIASED)
  vec4 color = texture(source, texCoord, BIAS);
#elif defined(TINTED)
  vec4 color = texture(source, texCoord) * tint;
#else
  vec4 color = texture(source, texCoord);
#endif
#ifdef SHADED
  result = vec4(mix(Saturate(color.rgb, shading.x), color.aaa, shading.y), color.a * shading.z);
#else
  result = color;
#endif
})";

constexpr const char* TexturingDefinitions[] = {"#define UNTEXTURED\n", "", "#define BIASED\n"};

const void* BufferOffset(size_t bytes) { return reinterpret_cast<const void*>(bytes); }

template <class Vertex>
void DeclareAttribute(GLuint location, GLint components, GLenum type, size_t offset) {
  glEnableVertexAttribArray(location);
  glVertexAttribPointer(location, components, type, type != GL_FLOAT, sizeof(Vertex), BufferOffset(offset));
}

template <class T>
void Upload(GLenum target, const GlBuffer& buffer, std::span<const T> data) {
  glBindBuffer(target, buffer);
  glBufferData(target, static_cast<GLsizeiptr>(data.size_bytes()), data.data(), GL_STREAM_DRAW);
}

/// Each piece of the quick way has a depth of its own, a later one nearer: from -1 (near) to 1 (far, as cleared).
float DepthOf(float pieceIndex, size_t pieceCount) {
  return 1 - 2 * (pieceIndex + 1) / static_cast<float>(pieceCount + 1);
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

/// How many texels of its texture a piece shows along each axis of the screen, when its texture coordinates follow its
/// place on the screen along each axis alone, as a sprite's rectangle or outline has them; none otherwise.
std::optional<Vector2> UprightTexels(const DrawList& list, const DrawList::Piece& piece, Vector2 textureSize) {
  const auto vertices = list.Vertices().subspan(piece.FirstVertex, piece.VertexCount);
  if (vertices.size() < 3) return std::nullopt;
  const DrawList::ScreenVertex& origin = vertices[0];
  // The corners farthest from the first along each axis fix the scale; every corner has to agree with it.
  Vector2 far;
  Vector2 scale;
  for (const DrawList::ScreenVertex& vertex : vertices) {
    const Vector2 offset = vertex.Position - origin.Position;
    for (int axis = 0; axis < 2; ++axis) {
      if (std::abs(offset[axis]) <= std::abs(far[axis])) continue;
      far[axis] = offset[axis];
      scale[axis] = (vertex.TexCoord[axis] - origin.TexCoord[axis]) / offset[axis];
    }
  }
  if (far.x == 0 || far.y == 0 || scale.x == 0 || scale.y == 0) return std::nullopt;
  const Vector2 tolerance = glm::abs(scale * far) * 1e-4f;
  for (const DrawList::ScreenVertex& vertex : vertices) {
    const Vector2 expected = origin.TexCoord + scale * (vertex.Position - origin.Position);
    if (glm::any(glm::greaterThan(glm::abs(vertex.TexCoord - expected), tolerance))) return std::nullopt;
  }
  return glm::abs(scale) * textureSize;
}

/// The level that the rasteriser takes for texels spread `texelsPerPixel` apart on the screen, when that is certain
/// whether it takes the logarithm exactly or by the straight line between powers of two, give or take its rounding.
std::optional<int> CertainLevel(float texelsPerPixel, int levelCount) {
  constexpr float Rounding = 1.0f / 128;
  if (!(texelsPerPixel > 0) || !std::isfinite(texelsPerPixel)) return std::nullopt;
  int exponent = 0;
  const float mantissa = std::frexp(texelsPerPixel, &exponent);
  const std::array lods{std::log2(texelsPerPixel), static_cast<float>(exponent - 2) + 2 * mantissa};
  std::optional<int> level;
  for (const float lod : lods) {
    for (const float tipped : {lod + Bias - Rounding, lod + Bias + Rounding}) {
      const int nearest = std::clamp(static_cast<int>(std::floor(tipped + 0.5f)), 0, levelCount - 1);
      if (level && *level != nearest) return std::nullopt;
      level = nearest;
    }
  }
  return level;
}

}  // namespace

BatchPass::Sorting BatchPass::SortingOf(const DrawList& list, const DrawList::Piece& piece,
                                        const DrawList::Batch& batch, const TextureCache::Copy& copy) {
  Sorting sorting;
  std::optional<int> level = 0;
  if (copy.HasMipmaps) {
    level.reset();
    if (const auto texels = UprightTexels(list, piece, Vector2(copy.Size))) {
      const int levelCount = static_cast<int>(std::log2(std::max(copy.Size.x, copy.Size.y))) + 1;
      level = CertainLevel(std::max(texels->x, texels->y), levelCount);
    }
    sorting.Level = level.value_or(-1);
  }

  const auto vertices = list.Vertices().subspan(piece.FirstVertex, piece.VertexCount);
  sorting.IsTinted =
      !std::ranges::all_of(vertices, [](const auto& vertex) { return vertex.Tint == Pixel{255, 255, 255, 255}; });
  const bool mayCover =
      !batch.Look.IsAdditive && std::ranges::all_of(vertices, [](const auto& vertex) { return vertex.Tint.a == 255; });
  if (copy.IsOpaque || !level || !copy.Alpha) {
    sorting.IsOpaque = copy.IsOpaque && mayCover;
    return sorting;
  }
  Vector2 least(INFINITY);
  Vector2 most(-INFINITY);
  for (const DrawList::ScreenVertex& vertex : vertices) {
    least = glm::min(least, vertex.TexCoord);
    most = glm::max(most, vertex.TexCoord);
  }
  // Beyond the texture, its edge is repeated, which the map does not follow.
  if (glm::any(glm::lessThan(least, Vector2(0))) || glm::any(glm::greaterThan(most, Vector2(1)))) return sorting;
  const AlphaMap::Cover cover = copy.Alpha->CoverOf(least, most, static_cast<size_t>(*level));
  sorting.IsClear = cover == AlphaMap::Clear;
  sorting.IsOpaque = cover == AlphaMap::Opaque && mayCover;
  return sorting;
}

BatchPass::Shader::Shader(bool isShaded, Texturing texturing, bool isTinted)
    : Program(VertexShader,
              (std::string(isShaded ? "#define SHADED\n" : "") + (isTinted ? "#define TINTED\n" : "") +
               TexturingDefinitions[texturing] + "#define BIAS " + std::to_string(Bias) + "\n" + FragmentShader)
                  .c_str()),
      ScreenSize(Program.Uniform("screenSize")),
      DepthRange(Program.Uniform("depthRange")),
      Shading(Program.Uniform("shading")) {}

BatchPass::Streams::Streams() {
  glBindVertexArray(Layout);
  glBindBuffer(GL_ARRAY_BUFFER, Vertices);
  using Plain = DrawList::ScreenVertex;
  DeclareAttribute<Plain>(0, 2, GL_FLOAT, offsetof(Plain, Position));
  DeclareAttribute<Plain>(1, 2, GL_FLOAT, offsetof(Plain, TexCoord));
  DeclareAttribute<Plain>(2, 4, GL_UNSIGNED_BYTE, offsetof(Plain, Tint));

  glBindVertexArray(DepthLayout);
  glBindBuffer(GL_ARRAY_BUFFER, DepthVertices);
  DeclareAttribute<DepthVertex>(0, 3, GL_FLOAT, offsetof(DepthVertex, Position));
  DeclareAttribute<DepthVertex>(1, 2, GL_FLOAT, offsetof(DepthVertex, TexCoord));
  DeclareAttribute<DepthVertex>(2, 4, GL_UNSIGNED_BYTE, offsetof(DepthVertex, Tint));
}

BatchPass::BatchPass() = default;

void BatchPass::Upload(std::span<const Layer> layers, bool isPlain) {
  while (_streams.size() < layers.size()) _streams.push_back(std::make_unique<Streams>());
  for (size_t i = 0; i < layers.size(); ++i) {
    if (layers[i].List.Indices().empty()) continue;
    Streams& streams = *_streams[i];
    if (isPlain) {
      glBindVertexArray(streams.Layout);
      Engine::Upload(GL_ARRAY_BUFFER, streams.Vertices, layers[i].List.Vertices());
      Engine::Upload(GL_ELEMENT_ARRAY_BUFFER, streams.Indices, layers[i].List.Indices());
    } else {
      Sort(layers[i], streams);
    }
  }
}

void BatchPass::Sort(const Layer& layer, Streams& streams) {
  const DrawList& list = layer.List;
  const std::span<const DrawList::Piece> pieces = list.Pieces();
  _depthVertices.clear();
  _depthIndices.clear();
  streams.BatchParts.assign(list.Batches().size(), {});
  streams.Runs.clear();

  // The piece joins the last of the runs from `firstRun`.
  const auto add = [&](size_t index, const Sorting& sorting, size_t firstRun) {
    const DrawList::Piece& piece = pieces[index];
    const size_t firstIndex = _depthIndices.size();
    const float depth = DepthOf(static_cast<float>(index), pieces.size());
    const auto base = static_cast<uint32_t>(_depthVertices.size()) - piece.FirstVertex;
    for (const DrawList::ScreenVertex& vertex : list.Vertices().subspan(piece.FirstVertex, piece.VertexCount)) {
      _depthVertices.push_back({Vector3(vertex.Position, depth), vertex.TexCoord, vertex.Tint});
    }
    for (const uint32_t index : list.Indices().subspan(piece.FirstIndex, piece.IndexCount)) {
      _depthIndices.push_back(base + index);
    }
    AddToRun(streams, firstRun, sorting, firstIndex, index);
  };

  // The pieces of a batch follow one another.
  for (size_t first = 0; first < pieces.size();) {
    const size_t batchIndex = pieces[first].BatchIndex;
    const DrawList::Batch& batch = list.Batches()[batchIndex];
    const TextureCache::Copy& copy = layer.Copies[batchIndex];
    Parts& parts = streams.BatchParts[batchIndex];
    size_t end = first;
    _sortings.clear();
    for (; end < pieces.size() && pieces[end].BatchIndex == batchIndex; ++end) {
      _sortings.push_back(SortingOf(list, pieces[end], batch, copy));
    }

    parts.FirstOpaqueRun = streams.Runs.size();
    for (size_t i = end; i-- > first;) {
      const Sorting& sorting = _sortings[i - first];
      if (sorting.IsOpaque) add(i, sorting, parts.FirstOpaqueRun);
    }
    parts.OpaqueRunCount = streams.Runs.size() - parts.FirstOpaqueRun;

    parts.FirstBlendedRun = streams.Runs.size();
    for (size_t i = first; i < end; ++i) {
      const Sorting& sorting = _sortings[i - first];
      if (!sorting.IsOpaque && !sorting.IsClear) add(i, sorting, parts.FirstBlendedRun);
    }
    parts.BlendedRunCount = streams.Runs.size() - parts.FirstBlendedRun;
    first = end;
  }

  glBindVertexArray(streams.DepthLayout);
  Engine::Upload(GL_ARRAY_BUFFER, streams.DepthVertices, std::span<const DepthVertex>(_depthVertices));
  Engine::Upload(GL_ELEMENT_ARRAY_BUFFER, streams.DepthIndices, std::span<const uint32_t>(_depthIndices));
}

void BatchPass::AddToRun(Streams& streams, size_t firstRun, const Sorting& sorting, size_t firstIndex,
                         size_t pieceIndex) {
  const size_t count = _depthIndices.size() - firstIndex;
  Run* last = streams.Runs.size() > firstRun ? &streams.Runs.back() : nullptr;
  if (!last || last->Level != sorting.Level) {
    last = &streams.Runs.emplace_back(Run{firstIndex, 0, sorting.Level, false});
  }
  last->IndexCount += count;
  last->IsTinted = last->IsTinted || sorting.IsTinted;
  last->FirstPiece = std::min(last->FirstPiece, pieceIndex);
  last->PieceEnd = std::max(last->PieceEnd, pieceIndex + 1);
}

int BatchPass::Draw(size_t layerIndex, const Layer& layer, const PixelArea& area, bool isPlain, PieceRange range) {
  const std::span<const DrawList::Batch> batches = layer.List.Batches();
  range.End = std::min(range.End, layer.List.Pieces().size());
  if (batches.empty() || (!isPlain && range.First >= range.End)) return 0;
  const Streams& streams = *_streams.at(layerIndex);
  _depthRange = isPlain ? Vector2(-2, 2)
                        : Vector2(DepthOf(static_cast<float>(range.End) - 0.5f, layer.List.Pieces().size()),
                                  DepthOf(static_cast<float>(range.First) - 0.5f, layer.List.Pieces().size()));
  glEnable(GL_SCISSOR_TEST);
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  int drawCalls = 0;
  if (isPlain) {
    glBindVertexArray(streams.Layout);
    glEnable(GL_BLEND);
    for (size_t i = 0; i < batches.size(); ++i) {
      drawCalls += DrawRun(layer, i, area, true, {batches[i].FirstIndex, batches[i].IndexCount});
    }
    glDisable(GL_BLEND);
    glDisable(GL_SCISSOR_TEST);
    return drawCalls;
  }

  glBindVertexArray(streams.DepthLayout);
  const std::span<const Parts> parts = streams.BatchParts;
  const std::span<const Run> runs = streams.Runs;
  const auto isDrawn = [&](const Run& run) { return run.FirstPiece < range.End && run.PieceEnd > range.First; };
  const bool hasOpaque = std::ranges::any_of(parts, [&](const Parts& part) {
    return std::ranges::any_of(runs.subspan(part.FirstOpaqueRun, part.OpaqueRunCount), isDrawn);
  });
  if (hasOpaque) {
    glScissor(area.Min.x, area.Min.y, area.Max.x - area.Min.x, area.Max.y - area.Min.y);
    glDepthMask(GL_TRUE);
    glClearDepthf(1);
    glClear(GL_DEPTH_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    for (size_t i = batches.size(); i-- > 0;) {
      for (const Run& run : runs.subspan(parts[i].FirstOpaqueRun, parts[i].OpaqueRunCount)) {
        if (isDrawn(run)) drawCalls += DrawRun(layer, i, area, false, run);
      }
    }
    glDepthMask(GL_FALSE);
    glDepthFunc(GL_LESS);
  }

  glEnable(GL_BLEND);
  for (size_t i = 0; i < batches.size(); ++i) {
    for (const Run& run : runs.subspan(parts[i].FirstBlendedRun, parts[i].BlendedRunCount)) {
      if (isDrawn(run)) drawCalls += DrawRun(layer, i, area, false, run);
    }
  }
  glDisable(GL_BLEND);
  glDisable(GL_DEPTH_TEST);
  glDepthMask(GL_TRUE);
  glDisable(GL_SCISSOR_TEST);
  return drawCalls;
}

const BatchPass::Shader& BatchPass::ShaderFor(const DrawList::Batch& batch, const TextureCache::Copy& copy,
                                              bool isPlain, const Run& run) {
  const bool isShaded = isPlain || batch.Look != DrawList::Shading();
  const Texturing texturing = isPlain || (copy.HasMipmaps && run.Level < 0) ? Biased
                              : copy.IsWhite                                ? Untextured
                                                                            : Textured;
  const bool isTinted = isPlain || run.IsTinted || texturing == Untextured;
  std::unique_ptr<Shader>& shader = _shaders[((isShaded ? 2 : 0) + (isTinted ? 1 : 0)) * TexturingCount + texturing];
  if (!shader) shader = std::make_unique<Shader>(isShaded, texturing, isTinted);
  return *shader;
}

int BatchPass::DrawRun(const Layer& layer, size_t index, const PixelArea& area, bool isPlain, const Run& run) {
  const DrawList::Batch& batch = layer.List.Batches()[index];
  const TextureCache::Copy& copy = layer.Copies[index];
  // The plain way trusts no bounds, so that it stays a fair reference.
  PixelArea drawn = area.Within(ClipArea(batch.Clip));
  if (!isPlain) drawn = drawn.Within({batch.Min, batch.Max});
  if (copy.Name == 0 || run.IndexCount == 0 || drawn.IsEmpty()) return 0;

  const Shader& shader = ShaderFor(batch, copy, isPlain, run);
  shader.Program.Use();
  glUniform2f(shader.ScreenSize, Screen::Size().x, Screen::Size().y);
  glUniform2f(shader.DepthRange, _depthRange.x, _depthRange.y);
  glUniform3f(shader.Shading, batch.Look.Saturation, batch.Look.Glow, batch.Look.IsAdditive ? 0 : 1);
  glBindTexture(GL_TEXTURE_2D, copy.Name);
  // A copy with smaller versions is read from the one level that the rasteriser would choose, which spares it the
  // choosing.
  const bool isOneLevel = copy.HasMipmaps && run.Level >= 0;
  if (isOneLevel) {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_BASE_LEVEL, run.Level);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, run.Level);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  }
  glScissor(drawn.Min.x, drawn.Min.y, drawn.Max.x - drawn.Min.x, drawn.Max.y - drawn.Min.y);
  glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(run.IndexCount), GL_UNSIGNED_INT,
                 BufferOffset(run.FirstIndex * sizeof(uint32_t)));
  if (isOneLevel) {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_BASE_LEVEL, 0);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 1000);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
  }
  return 1;
}

}  // namespace Engine
