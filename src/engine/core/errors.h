#pragma once

#include <exception>
#include <source_location>
#include <stdexcept>
#include <string>
#include <system_error>

namespace Engine {

/// Root of the client's exceptions. It remembers where it was raised and, when it wraps another, that error.
class Error : public std::runtime_error {
 public:
  explicit Error(const std::string& message, std::exception_ptr inner = nullptr,
                 std::source_location where = std::source_location::current());

  /// One line per known frame, innermost first.
  const std::string& StackTrace() const { return _stackTrace; }
  /// For errors that know better than their C++ location, such as those raised by script code.
  void SetStackTrace(std::string stackTrace) { _stackTrace = std::move(stackTrace); }
  const std::exception_ptr& Inner() const { return _inner; }

 private:
  std::string _stackTrace;
  std::exception_ptr _inner;
};

// clang-format off
class ArgumentError : public Error { using Error::Error; };
class ArgumentOutOfRangeError : public ArgumentError { using ArgumentError::ArgumentError; };
/// A file of the content is missing or malformed; the message names the file and the place.
class ContentError : public Error { using Error::Error; };
class FormatError : public Error { using Error::Error; };
class IndexOutOfRangeError : public Error { using Error::Error; };
class InvalidCastError : public Error { using Error::Error; };
class InvalidOperationError : public Error { using Error::Error; };
class KeyNotFoundError : public Error { using Error::Error; };
class NotImplementedError : public Error { using Error::Error; };
class NotSupportedError : public Error { using Error::Error; };
class NullReferenceError : public Error { using Error::Error; };
/// Something awaited did not come within its time.
class TimeoutError : public Error { using Error::Error; };
// clang-format on

/// A file could not be read or written. `Reason` is what the system said, where it said something.
class IoError : public Error {
 public:
  using Error::Error;
  IoError(const std::string& message, std::error_code reason,
          std::source_location where = std::source_location::current())
      : Error(message, nullptr, where), Reason(reason) {}

  std::error_code Reason;
};

class OperationCancelled : public Error {
 public:
  explicit OperationCancelled(std::source_location where = std::source_location::current())
      : Error("The operation was cancelled.", nullptr, where) {}
};

/// The class name of the error, without namespace.
std::string ErrorKind(const std::exception& error);
/// Empty for exceptions from outside the `Error` family.
std::string StackTraceOf(const std::exception& error);
/// "Kind: message", followed by the same for each inner error.
std::string ErrorSummary(const std::exception& error);
/// The summary and the stack trace.
std::string ErrorText(const std::exception& error);
/// The frames that lead to the caller, in the form of `Error::StackTrace`, as far as their names can be found. Empty
/// when none can.
std::string CurrentStackTrace();

/// `*pointer`, or a `NullReferenceError` when the smart pointer or optional is empty.
template <class Pointer>
decltype(auto) Require(Pointer&& pointer, std::source_location where = std::source_location::current()) {
  if (!pointer) throw NullReferenceError("A required reference is not set.", nullptr, where);
  return *pointer;
}

/// `list[index]`, or an `IndexOutOfRangeError`.
template <class List>
decltype(auto) At(List& list, long long index, std::source_location where = std::source_location::current()) {
  if (index < 0 || static_cast<size_t>(index) >= std::size(list)) {
    throw IndexOutOfRangeError("Index " + std::to_string(index) + " is out of range.", nullptr, where);
  }
  return list[static_cast<size_t>(index)];
}

}  // namespace Engine
