/*
 * Gives errors their place of origin and turns any standard exception into text for the log. An
 * `Error` records one frame when it is constructed; `CurrentStackTrace` walks the whole stack
 * instead. Summaries follow the chain of inner errors, while the trace comes from the outermost
 * error alone.
 */
#include "engine/core/errors.h"

#include <cxxabi.h>
#include <dlfcn.h>
#include <execinfo.h>
#include <fmt/core.h>

#include <array>
#include <memory>

#include "engine/core/type_name.h"

namespace Engine {

Error::Error(const std::string& message, std::exception_ptr inner, std::source_location where)
    : std::runtime_error(message) {
  _inner = std::move(inner);
  const std::string_view path = where.file_name();
  // Keeps only the file's name. Without a slash, `rfind` gives `npos`, and adding 1 wraps to 0,
  // which keeps the whole path.
  _stackTrace = fmt::format("at {} ({}:{})", where.function_name(), path.substr(path.rfind('/') + 1), where.line());
}

// `typeid` on a reference to a polymorphic class yields the type of the actual object, so a caught
// base reference still gives the derived name.
std::string ErrorKind(const std::exception& error) { return std::string(ShortTypeName(FullTypeName(typeid(error)))); }

std::string StackTraceOf(const std::exception& error) {
  const auto* own = dynamic_cast<const Error*>(&error);
  return own ? own->StackTrace() : std::string();
}

std::string CurrentStackTrace() {
  constexpr int MostFrames = 64;
  std::array<void*, MostFrames> frames{};
  const int count = backtrace(frames.data(), MostFrames);
  std::string trace;
  for (int i = 1; i < count; ++i) {  // The first frame is this function.
    Dl_info symbol{};
    if (!dladdr(frames[i], &symbol) || !symbol.dli_fname) continue;
    // A frame without a name of its own is given by its module and offset, which a symboliser can resolve.
    int status = 0;
    // The demangled name is allocated with `malloc`, hence `free`. It is null for names that are
    // not mangled, such as those of C functions, and the raw symbol is used then.
    const std::unique_ptr<char, decltype(&free)> readable(
        symbol.dli_sname ? abi::__cxa_demangle(symbol.dli_sname, nullptr, nullptr, &status) : nullptr, &free);
    const std::string_view module = symbol.dli_fname;
    // Relative to where the module was loaded, so the figure does not change with the load
    // address.
    const auto offset = reinterpret_cast<uintptr_t>(frames[i]) - reinterpret_cast<uintptr_t>(symbol.dli_fbase);
    const char* name = readable ? readable.get() : symbol.dli_sname ? symbol.dli_sname : "?";
    if (!trace.empty()) trace += "\n";
    trace += fmt::format("at {} ({}+0x{:x})", name, module.substr(module.rfind('/') + 1), offset);
  }
  return trace;
}

std::string ErrorSummary(const std::exception& error) {
  std::string summary = ErrorKind(error) + ": " + error.what();
  if (const auto* own = dynamic_cast<const Error*>(&error); own && own->Inner()) {
    try {
      // An `exception_ptr` gives no direct access to its error, so it is thrown and caught again.
      // The recursion yields, for example, "ContentError: a ---> IoError: b".
      std::rethrow_exception(own->Inner());
    } catch (const std::exception& inner) {
      summary += " ---> " + ErrorSummary(inner);
    }
  }
  return summary;
}

std::string ErrorText(const std::exception& error) {
  const std::string stackTrace = StackTraceOf(error);
  // Exceptions outside the `Error` family have no trace, so their text ends without an empty line.
  return stackTrace.empty() ? ErrorSummary(error) : ErrorSummary(error) + "\n" + stackTrace;
}

}  // namespace Engine
