/*
 * Runs one static method, looked up by name on a script class or a described compiled class. The
 * constructors size the argument list, which the runs then fill and reuse.
 */
#include "launch/host/static_methods.h"

#include "engine/core/text.h"

namespace ObelModel {

// Fills from slot 0 and leaves the rest: after `Run(a, b)`, `Run(c)` invokes with `(c, b)`.
Value IStaticMethod::RunWith(std::initializer_list<Value> arguments) {
  for (int slot = 0; const Value& argument : arguments) At(param, slot++) = argument;
  return Invoke(param);
}

ILStaticMethod::ILStaticMethod(std::shared_ptr<ScriptDomain> domain, std::string_view typeName,
                               std::string_view methodName, size_t paramsCount)
    : appDomain(std::move(domain)) {
  const Type* type = Require(appDomain).FindType(typeName);
  if (!type) throw KeyNotFoundError(Format("The hot-update assembly has no class {0}.", typeName));
  method = appDomain->FindStaticMethod(*type, methodName, paramsCount);
  param.resize(paramsCount);
}

ReflectedStaticMethod::ReflectedStaticMethod(const Type& type, std::string_view methodName) {
  const std::vector<const MethodInfo*> named = type.FindMethods(methodName);
  // The first static match wins; its parameter count sizes the list.
  const auto found = std::ranges::find_if(named, &MethodInfo::IsStatic);
  if (found == named.end()) throw KeyNotFoundError(Format("{0} has no static method {1}.", type.Name(), methodName));
  methodInfo = *found;
  param.resize(methodInfo->Parameters.size());
}

}  // namespace ObelModel
