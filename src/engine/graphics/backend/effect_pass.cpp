/*
 * Draws a picture into a target in up to three stages: shrink and blur it, adjust its saturation,
 * and for faint blurs mix the sharp picture back in. Each stage but the shrinking copies is one
 * triangle over the whole bound target, with the program set beforehand.
 */
#include "engine/graphics/backend/effect_pass.h"

namespace Engine {
namespace {

/// The widest bell curve, in pixels, that the nine samples of the blur cover without gaps.
constexpr float WidestDeviation = 2;

// Vertices 0, 1 and 2 land at (-1, -1), (3, -1) and (-1, 3), so one triangle covers the whole
// target.
constexpr const char* CoveringTriangle = R"(
out vec2 texCoord;
void main() {
  texCoord = vec2(gl_VertexID & 1, gl_VertexID >> 1) * 2.0;
  gl_Position = vec4(texCoord * 2.0 - 1.0, 0.0, 1.0);
})";

// The samples reach two deviations to each side. The middle weight and twice the others add up to
// 1, which keeps the brightness.
constexpr const char* BlurShader = R"(
uniform sampler2D source;
uniform vec2 stride;  // half a deviation
in vec2 texCoord;
out vec4 result;
const float weights[5] = float[](0.2042, 0.1802, 0.1238, 0.0663, 0.0276);
void main() {
  result = texture(source, texCoord) * weights[0];
  for (int i = 1; i < 5; ++i) {
    vec2 offset = stride * float(i);
    result += (texture(source, texCoord - offset) + texture(source, texCoord + offset)) * weights[i];
  }
})";

constexpr const char* ComposeShader = R"(
uniform sampler2D source;
uniform float saturation;
in vec2 texCoord;
out vec4 result;
void main() { result = vec4(Saturate(texture(source, texCoord).rgb, saturation), 1.0); })";

}  // namespace

EffectPass::EffectPass() : _blur(CoveringTriangle, BlurShader), _compose(CoveringTriangle, ComposeShader) {}

int EffectPass::Draw(const RenderTarget& source, RenderTarget& target, const ScreenEffects& effects) {
  _drawCalls = 0;
  const float deviation = effects.Blur * static_cast<float>(source.Size().y) / 2;
  const RenderTarget& blurred = deviation > 0 ? Blur(source, deviation) : source;

  // `Blur` binds targets of its own, so this must come after it.
  target.Bind(source.Size());
  _compose.Use();
  glUniform1f(_compose.Uniform("saturation"), effects.Saturation);
  CoverTarget(blurred);
  // Shrinking alone blurs by about a pixel, so the faintest blurs are faded in over the sharp picture.
  if (deviation > 0 && deviation < 1) {
    glEnable(GL_BLEND);
    glBlendColor(0, 0, 0, deviation);
    // At a deviation of 0.25 the result is three quarters sharp and one quarter blurred.
    glBlendFunc(GL_ONE_MINUS_CONSTANT_ALPHA, GL_CONSTANT_ALPHA);
    CoverTarget(source);
    glDisable(GL_BLEND);
  }
  return _drawCalls;
}

// Each halving of the picture halves the deviation in its pixels: 5.4 becomes 2.7, then 1.35,
// where the loop stops. It shrinks at least once, so `small` is never null afterwards.
const RenderTarget& EffectPass::Blur(const RenderTarget& source, float deviation) {
  RenderTarget* small = nullptr;
  for (RenderTarget& next : _shrunken) {
    const RenderTarget& larger = small ? *small : source;
    next.Bind((larger.Size() + 1) / 2);
    larger.CopyTo(next.Size());
    small = &next;
    deviation /= 2;
    if (deviation <= WidestDeviation) break;
  }

  _blur.Use();
  const Vector2 stride = deviation / 2 / Vector2(small->Size());
  _halfBlurred.Bind(small->Size());
  glUniform2f(_blur.Uniform("stride"), stride.x, 0);
  CoverTarget(*small);
  // The second pass reads `_halfBlurred`, so the shrunken picture can be overwritten without being
  // read at the same time.
  small->Bind(small->Size());
  glUniform2f(_blur.Uniform("stride"), 0, stride.y);
  CoverTarget(_halfBlurred);
  return *small;
}

void EffectPass::CoverTarget(const RenderTarget& source) {
  glBindVertexArray(_noVertices);
  glBindTexture(GL_TEXTURE_2D, source.Content());
  glDrawArrays(GL_TRIANGLES, 0, 3);
  ++_drawCalls;
}

}  // namespace Engine
