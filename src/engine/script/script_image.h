#pragma once

#include <string>
#include <vector>

#include "engine/core/bytes.h"
#include "engine/script/image_reader.h"

namespace Engine {

/// A compiled script assembly. Its table of types lets the host find classes and entries before any code has run.
struct ScriptImage {
  /// One source file.
  struct Module {
    /// The file's path with dots, such as "screens.home".
    std::string Name;
    /// Bytecode without symbols.
    Bytes Code;
    std::vector<Bytes> Symbols;
  };

  struct StaticMethod {
    std::string Name;
    size_t ParameterCount = 0;
  };

  struct Class {
    std::string FullName;
    /// The full name of another class of the image, or empty.
    std::string BaseName;
    std::string ModuleName;
    std::vector<StaticMethod> StaticMethods;
  };

  /// The two files in which an image is shipped.
  struct SignedFiles {
    Bytes Image;
    Bytes Symbols;
  };

  std::vector<Module> Modules;
  /// A base comes before the classes that derive from it.
  std::vector<Class> Classes;

  SignedFiles Sign(ByteView privateKey) const;
  /// Checks both signatures before it reads anything. Throws `BadImageError` for a wrong signature, a malformed file
  /// and the symbols of another image.
  static ScriptImage Open(ByteView imageFile, ByteView symbolFile, ByteView publicKey);
};

}  // namespace Engine
