#pragma once

#include <initializer_list>
#include <memory>
#include <string_view>

#include "engine/script/script_domain.h"
#include "framework/model.h"

namespace ObelModel {

/// Invokes one static method. All calls share one list of arguments, so those that a call leaves out keep their last
/// values. More arguments than the method has parameters throw `IndexOutOfRangeError`. Each run gives what the method
/// returns; a script method that waits gives the task of its rest.
class IStaticMethod {
 public:
  virtual ~IStaticMethod() = default;

  Value Run() { return RunWith({}); }
  Value Run(const Value& a) { return RunWith({a}); }
  Value Run(const Value& a, const Value& b) { return RunWith({a, b}); }
  Value Run(const Value& a, const Value& b, const Value& c) { return RunWith({a, b, c}); }

 protected:
  virtual Value Invoke(std::span<const Value> arguments) const = 0;

  Value::List param;

 private:
  Value RunWith(std::initializer_list<Value> arguments);
};

/// A static method of a script class, or of one of its bases.
class ILStaticMethod final : public IStaticMethod {
 public:
  /// A missing class throws `KeyNotFoundError`. With a missing method, running does nothing.
  ILStaticMethod(std::shared_ptr<ScriptDomain> domain, std::string_view typeName, std::string_view methodName,
                 size_t paramsCount);

 private:
  Value Invoke(std::span<const Value> arguments) const override { return method.Invoke(arguments); }

  std::shared_ptr<ScriptDomain> appDomain;
  ScriptMethod method;
};

/// A described static method of a compiled class.
class ReflectedStaticMethod final : public IStaticMethod {
 public:
  /// A missing method throws `KeyNotFoundError`.
  ReflectedStaticMethod(const Type& type, std::string_view methodName);

 private:
  Value Invoke(std::span<const Value> arguments) const override { return methodInfo->Invoke({}, arguments); }

  const MethodInfo* methodInfo;
};

}  // namespace ObelModel
