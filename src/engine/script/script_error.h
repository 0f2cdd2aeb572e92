#pragma once

#include <string>

#include "engine/core/ref.h"

namespace Engine {

/// An error that script code raised or ran into. Its text begins with the source file and line, and its stack trace
/// lists the script's frames. It is also what `pcall` hands to script code.
class ScriptError : public Error {
 public:
  /// `place` is "file:line", or empty when the message already holds it.
  ScriptError(std::string kind, std::string message, const std::string& place, std::string stackTrace);

  /// The class name of the client's error that caused it, or else "ScriptError".
  const std::string& Kind() const { return _kind; }
  const std::string& Message() const { return _message; }
  bool IsCancellation() const { return _kind == "OperationCancelled"; }

  static void Describe(TypeBuilder<ScriptError>& type);

 private:
  std::string _kind;
  std::string _message;
};

}  // namespace Engine
