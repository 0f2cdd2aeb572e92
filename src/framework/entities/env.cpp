/*
 * Reads values back out of the key map and checks their type on the way. Indexing throws for an
 * absent key, whereas Get answers it with an empty Value and throws only for a stored object of
 * the wrong type.
 */
#include "framework/entities/env.h"

#include "engine/core/text.h"

namespace ObelModel {

const Value& Env::operator[](EnvKey key) const {
  if (!ContainKey(key)) throw KeyNotFoundError(Format("Nothing is stored under {0}.", key));
  return _values.at(key);
}

Value Env::Get(const Type& type, EnvKey key) const {
  if (!ContainKey(key)) return {};
  const Value& value = _values.at(key);
  // A reference type is looked up by its element, so asking for T& finds a stored T.
  const Type& wanted = type.Kind() == TypeKind::Reference ? *type.Shape().Element : type;
  if (value.IsNull() || value.GetType() == wanted || value.FindInstance(wanted)) return value;
  try {
    value.ThrowNotA(wanted);
  } catch (const InvalidCastError&) {
    // Rethrown with both class names in the message, and with the first error attached as the
    // cause.
    throw InvalidCastError(Format("不能把{0}转换为{1}", value.GetType().FullName(), wanted.FullName()),
                           std::current_exception());
  }
}

void Env::Describe(TypeBuilder<Env>& type) {
  type.Method("Item", &Env::operator[])
      .Method("Set", &Env::Set)
      .Method("Add", &Env::Add)
      .Method("Get", [](Env& self, const Type& wanted, EnvKey key) { return self.Get(wanted, key); })
      .Method("ContainKey", &Env::ContainKey)
      .Method("Remove", &Env::Remove)
      .Method("GetEnumerator", [](Env& self) { return self._values; });
}

}  // namespace ObelModel
