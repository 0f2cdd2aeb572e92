#include "engine/core/errors.h"

#include <fmt/core.h>

#include "engine/core/type_name.h"

namespace Engine {

Error::Error(const std::string& message, std::exception_ptr inner, std::source_location where)
    : std::runtime_error(message) {
  _inner = std::move(inner);
  const std::string_view path = where.file_name();
  _stackTrace = fmt::format("at {} ({}:{})", where.function_name(), path.substr(path.rfind('/') + 1), where.line());
}

std::string ErrorKind(const std::exception& error) { return std::string(ShortTypeName(FullTypeName(typeid(error)))); }

std::string StackTraceOf(const std::exception& error) {
  const auto* own = dynamic_cast<const Error*>(&error);
  return own ? own->StackTrace() : std::string();
}

std::string ErrorSummary(const std::exception& error) {
  std::string summary = ErrorKind(error) + ": " + error.what();
  if (const auto* own = dynamic_cast<const Error*>(&error); own && own->Inner()) {
    try {
      std::rethrow_exception(own->Inner());
    } catch (const std::exception& inner) {
      summary += " ---> " + ErrorSummary(inner);
    }
  }
  return summary;
}

std::string ErrorText(const std::exception& error) {
  const std::string stackTrace = StackTraceOf(error);
  return stackTrace.empty() ? ErrorSummary(error) : ErrorSummary(error) + "\n" + stackTrace;
}

}  // namespace Engine
