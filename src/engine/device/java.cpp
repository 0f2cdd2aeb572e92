/*
 * Resolves calls by class and member name against reflection data, so that they run on described
 * C++ types. Registered types sit in one shared map; a `JavaClass` looks its type up once and
 * keeps the pointer, and method calls end in `Dispatch`. Calls, static reads and creation demand
 * an attached thread, while registration, class look-up and the activity need only the lock.
 */
#include "engine/device/java.h"

#include <map>

#include "engine/core/frame_loop.h"
#include "engine/core/global.h"
#include "engine/core/text.h"

namespace Engine {
namespace {

struct JavaSide {
  std::mutex Mutex;
  std::map<std::string, const Type*, std::less<>> Classes;
  JavaObject Activity;
};

// Counts this thread's open scopes instead of keeping a flag, so that they nest: with two open,
// closing the inner one leaves 1 and the thread stays attached.
thread_local int attachments = 0;

JavaSide& Side() { return Global<JavaSide>::Get(); }

void RequireAttached() {
  if (attachments == 0 && !FrameLoop::IsMainThread()) throw JavaError("This thread is not attached to the Java side.");
}

}  // namespace

Value JavaObject::Dispatch(const Type& type, const Value& self, std::string_view method,
                           std::span<const Value> arguments) {
  RequireAttached();
  const MethodInfo* found = type.FindMethod(method, arguments.size());
  // A static method goes with a null `self` and an instance method with a real one; a mismatch
  // counts as a missing method.
  if (!found || found->IsStatic != self.IsNull())
    throw JavaError(Format("{0} has no method {1}.", type.Name(), method));
  return found->Invoke(self, arguments);
}

JavaClass::JavaClass(std::string_view name) {
  const std::lock_guard lock(Side().Mutex);
  const auto entry = Side().Classes.find(name);
  if (entry == Side().Classes.end()) throw JavaError(Format("The Java class {0} is not there.", name));
  _type = entry->second;
}

Value JavaClass::GetStatic(std::string_view field) const {
  RequireAttached();
  const FieldInfo* found = _type->FindField(field);
  if (!found || !found->IsStatic) throw JavaError(Format("{0} has no static field {1}.", _type->Name(), field));
  return found->Get({});
}

JavaObject JavaClass::New() const {
  RequireAttached();
  return JavaObject(_type->Create());
}

void Java::RegisterClass(std::string name, const Type& type) {
  const std::lock_guard lock(Side().Mutex);
  // A second registration under a name replaces the first, but a `JavaClass` made earlier keeps
  // the old type.
  Side().Classes[std::move(name)] = &type;
}

void Java::SetCurrentActivity(JavaObject activity) {
  const std::lock_guard lock(Side().Mutex);
  Side().Activity = std::move(activity);
}

JavaObject Java::CurrentActivity() {
  const std::lock_guard lock(Side().Mutex);
  return Side().Activity;
}

JavaThreadScope::JavaThreadScope() { ++attachments; }

JavaThreadScope::~JavaThreadScope() { --attachments; }

}  // namespace Engine
