/*
 * Builds shader programs, fills textures and manages the framebuffers that are drawn into. A
 * program is compiled and linked whole in its constructor, so one that exists can be used. A
 * render target gets its storage in `Bind`, through the same `FillTexture` that uploads pixels,
 * and the copies read from it into whatever is bound for drawing.
 */
#include "engine/graphics/backend/gl.h"

#include <array>

#include "engine/core/text.h"

namespace Engine {
namespace {

// The version must be the very first text of a shader, so nothing may precede it here. At
// saturation 0 `Saturate` turns pure red into a grey of 0.299; at 1 it changes nothing.
constexpr const char* Preamble = R"(#version 300 es
precision highp float;
vec3 Saturate(vec3 color, float saturation) {
  return mix(vec3(dot(color, vec3(0.299, 0.587, 0.114))), color, saturation);
}
)";

void Attach(GLuint program, GLenum stage, const char* source) {
  const GLuint shader = glCreateShader(stage);
  const std::array sources{Preamble, source};
  glShaderSource(shader, sources.size(), sources.data(), nullptr);
  glCompileShader(shader);
  glAttachShader(program, shader);
  // Only marks the shader: it lives on while attached to the program.
  glDeleteShader(shader);
}

}  // namespace

void FillTexture(const GlTexture& texture, glm::ivec2 size, const void* pixels) {
  glBindTexture(GL_TEXTURE_2D, texture);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
  // The default filter expects mipmaps, without which the texture would be incomplete.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

GlProgram::GlProgram(const char* vertexSource, const char* fragmentSource) {
  Attach(_name, GL_VERTEX_SHADER, vertexSource);
  Attach(_name, GL_FRAGMENT_SHADER, fragmentSource);
  // A shader that failed to compile fails the link too, so one check covers both.
  glLinkProgram(_name);
  GLint isLinked = GL_FALSE;
  glGetProgramiv(_name, GL_LINK_STATUS, &isLinked);
  if (isLinked) return;

  std::array<char, 512> log{};
  glGetProgramInfoLog(_name, log.size(), nullptr, log.data());
  // The destructor does not run when a constructor throws.
  glDeleteProgram(_name);
  throw NotSupportedError(Format("The graphics driver refuses a shader: {0}", Trim(log.data())));
}

void RenderTarget::Bind(glm::ivec2 size) {
  glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
  if (std::exchange(_size, size) != size) {
    FillTexture(_content, size, nullptr);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _content, 0);
    if (_hasDepth) {
      glBindRenderbuffer(GL_RENDERBUFFER, _depth);
      glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, size.x, size.y);
      glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, _depth);
    }
  }
  // Set even when the size is unchanged, since the viewport belongs to the context, not to the
  // framebuffer.
  glViewport(0, 0, size.x, size.y);
}

void RenderTarget::CopyTo(glm::ivec2 targetSize) const {
  // Binds for reading only, which leaves the caller's drawing target in place.
  glBindFramebuffer(GL_READ_FRAMEBUFFER, _framebuffer);
  glBlitFramebuffer(0, 0, _size.x, _size.y, 0, 0, targetSize.x, targetSize.y, GL_COLOR_BUFFER_BIT,
                    targetSize == _size ? GL_NEAREST : GL_LINEAR);
}

void RenderTarget::CopyArea(glm::ivec2 min, glm::ivec2 max) const {
  glBindFramebuffer(GL_READ_FRAMEBUFFER, _framebuffer);
  glBlitFramebuffer(min.x, min.y, max.x, max.y, min.x, min.y, max.x, max.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

}  // namespace Engine
