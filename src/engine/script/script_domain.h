#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/assembly.h"
#include "engine/script/cross_binding_adaptor.h"
#include "engine/script/delegate_shapes.h"
#include "engine/script/script_error.h"
#include "engine/script/script_image.h"

namespace Engine {

/// An interpreter that holds one script assembly; "docs/scripting.md" describes the script's side. Script code reaches
/// only what has been registered, and none of it runs before the first invocation. Main thread only.
///
/// The callbacks, objects and methods that a domain hands out do not keep it alive, and do nothing once it has gone.
class ScriptDomain {
 public:
  using Redirection = std::function<Value(const ScriptDomain& domain, std::span<const Value> arguments)>;

  ScriptDomain();
  ScriptDomain(const ScriptDomain&) = delete;
  ScriptDomain& operator=(const ScriptDomain&) = delete;

  /// Loads the signed files of a `ScriptImage`. Throws `BadImageError`, and then holds nothing of them; no byte
  /// reaches the interpreter before the signatures have been checked.
  void LoadAssembly(ByteView image, ByteView symbols, ByteView publicKey);

  /// The script's classes, which last as long as the domain. Interfaces and attributes appear on a class when script
  /// code first uses it.
  std::vector<const Type*> LoadedTypes() const;
  /// The same classes as an assembly that the domain owns, each declared by its file first, so that its attributes
  /// are there for an index of attributed classes. Runs the files that have not run yet; throws what they raise.
  Assembly& DeclaredAssembly() const;
  /// By full name; null when there is none.
  const Type* FindType(std::string_view fullName) const;
  /// Looks through the bases too; empty when there is none.
  ScriptMethod FindStaticMethod(const Type& type, std::string_view name, size_t parameterCount) const;
  /// A new instance of a script class with the entries of a map as its fields. The class's table `Fields` says which
  /// of them are instances themselves.
  Value CreateInstance(const Type& type, const Value& fields) const;

  // Registrations, which come before the first invocation

  DelegateShapes& Delegates();
  /// Gives script code the assembly's types by name, with all that their descriptions list.
  void RegisterBindings(const Assembly& assembly);
  void RegisterAdaptor(std::shared_ptr<CrossBindingAdaptor> adaptor);
  /// Calls that script code makes to the static `method` go to `redirection` instead.
  void RegisterRedirection(const MethodInfo& method, Redirection redirection);
  /// Script code links to the instances of a `Reflected` class without owning them, as it does to scene objects and
  /// behaviours. This is for objects that have an owner and hold script callbacks: nothing could free that circle.
  void RegisterLinkedType(const Type& type);

 private:
  explicit ScriptDomain(std::shared_ptr<Vm::Machine> machine) : _machine(std::move(machine)) {}

  std::shared_ptr<Vm::Machine> _machine;
};

}  // namespace Engine
