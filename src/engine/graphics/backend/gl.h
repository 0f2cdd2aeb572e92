#pragma once

#include <GLES3/gl3.h>

#include <utility>

#include "engine/core/math.h"

namespace Engine {

/// Owns one OpenGL object. The context must outlive it.
template <void (*Generate)(GLsizei, GLuint*), void (*Delete)(GLsizei, const GLuint*)>
class GlObject {
 public:
  GlObject() { Generate(1, &_name); }
  GlObject(const GlObject&) = delete;
  GlObject& operator=(const GlObject&) = delete;
  ~GlObject() { Delete(1, &_name); }

  operator GLuint() const { return _name; }

 private:
  GLuint _name = 0;
};

using GlBuffer = GlObject<glGenBuffers, glDeleteBuffers>;
using GlFramebuffer = GlObject<glGenFramebuffers, glDeleteFramebuffers>;
using GlRenderbuffer = GlObject<glGenRenderbuffers, glDeleteRenderbuffers>;
using GlTexture = GlObject<glGenTextures, glDeleteTextures>;
using GlVertexArray = GlObject<glGenVertexArrays, glDeleteVertexArrays>;

/// Gives the texture new RGBA pixels (or undefined ones), smooth filtering and clamped edges, and leaves it bound.
void FillTexture(const GlTexture& texture, glm::ivec2 size, const void* pixels);

/// A linked pair of shaders. Their sources leave out the version and precision, and may call `Saturate`.
class GlProgram {
 public:
  /// Throws `NotSupportedError` with the compiler's message.
  GlProgram(const char* vertexSource, const char* fragmentSource);
  GlProgram(const GlProgram&) = delete;
  GlProgram& operator=(const GlProgram&) = delete;
  ~GlProgram() { glDeleteProgram(_name); }

  void Use() const { glUseProgram(_name); }
  GLint Uniform(const char* name) const { return glGetUniformLocation(_name, name); }

 private:
  GLuint _name = glCreateProgram();
};

/// A texture that can be drawn into, with a depth buffer when it is asked for.
class RenderTarget {
 public:
  explicit RenderTarget(bool hasDepth = false) : _hasDepth(hasDepth) {}

  /// Directs the drawing here. A change of size loses the content.
  void Bind(glm::ivec2 size);
  /// Scales the content smoothly over the target that is bound for drawing.
  void CopyTo(glm::ivec2 targetSize) const;
  /// Copies a rectangle of pixels, from `min` up to but not including `max`, to the same place of the target that is
  /// bound for drawing.
  void CopyArea(glm::ivec2 min, glm::ivec2 max) const;

  glm::ivec2 Size() const { return _size; }
  const GlTexture& Content() const { return _content; }

 private:
  bool _hasDepth;
  GlTexture _content;
  GlRenderbuffer _depth;
  GlFramebuffer _framebuffer;
  glm::ivec2 _size;
};

}  // namespace Engine
