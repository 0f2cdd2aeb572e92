#pragma once

#include <string>
#include <string_view>

#include "engine/core/reflection.h"

namespace Engine {

/// A class or a member that the Java side does not have, or a call from a thread that is not attached.
class JavaError : public Error {
  using Error::Error;
};

/// An object on the Java side; it tests false for Java's null. As an argument it stands for that object.
class JavaObject {
 public:
  JavaObject() = default;
  explicit JavaObject(Value instance) : _instance(std::move(instance)) {}

  explicit operator bool() const { return !_instance.IsNull(); }
  const Value& Instance() const { return _instance; }

  /// `Result` may be `JavaObject`, and an optional where null and empty differ.
  template <class Result = void, class... Arguments>
  Result Call(std::string_view method, const Arguments&... arguments) const {
    if (!*this) ThrowEmptyRef();
    return Invoke<Result>(_instance.GetType(), _instance, method, arguments...);
  }

 private:
  friend class JavaClass;

  template <class Result, class... Arguments>
  static Result Invoke(const Type& type, const Value& self, std::string_view method, const Arguments&... arguments) {
    const Value result = Dispatch(type, self, method, std::array<Value, sizeof...(Arguments)>{Box(arguments)...});
    if constexpr (std::same_as<Result, JavaObject>) {
      return JavaObject(result);
    } else {
      return result.As<Result>();
    }
  }
  static Value Dispatch(const Type& type, const Value& self, std::string_view method, std::span<const Value> arguments);
  static Value Box(const JavaObject& object) { return object._instance; }
  static Value Box(const auto& argument) { return Value::Of(argument); }

  Value _instance;
};

/// A class on the Java side, found by its full name. Throws `JavaError` when there is none.
class JavaClass {
 public:
  explicit JavaClass(std::string_view name);

  template <class Result = void, class... Arguments>
  Result CallStatic(std::string_view method, const Arguments&... arguments) const {
    return JavaObject::Invoke<Result>(*_type, {}, method, arguments...);
  }
  Value GetStatic(std::string_view field) const;
  JavaObject New() const;

 private:
  const Type* _type;
};

/// The bridge to the Java side. Its classes are described C++ classes that the host registers under Java names.
class Java {
 public:
  static void RegisterClass(std::string name, const Type& type);
  static void SetCurrentActivity(JavaObject activity);
  /// Null when the host has none.
  static JavaObject CurrentActivity();
};

/// Attaches the calling thread to the Java side for its lifetime. The main thread is always attached.
class JavaThreadScope {
 public:
  JavaThreadScope();
  ~JavaThreadScope();
  JavaThreadScope(const JavaThreadScope&) = delete;
  JavaThreadScope& operator=(const JavaThreadScope&) = delete;
};

}  // namespace Engine
