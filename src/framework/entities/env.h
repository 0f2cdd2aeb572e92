#pragma once

#include <map>

#include "engine/core/reflection.h"
#include "framework/model.h"

namespace ObelModel {

enum class EnvKey { ChannelError };
OBEL_ENUM(EnvKey, ChannelError);

/// A bag of objects of any type.
class Env {
 public:
  /// Throws `KeyNotFoundError`.
  const Value& operator[](EnvKey key) const;
  /// Both store or overwrite.
  void Set(EnvKey key, Value value) { _values[key] = std::move(value); }
  void Add(EnvKey key, Value value) { Set(key, std::move(value)); }

  /// Nothing for an absent key or object. Throws `InvalidCastError` for an object that is no `T`.
  template <class T>
  std::optional<T> Get(EnvKey key) const {
    return Get(TypeOf<T>(), key).template As<std::optional<T>>();
  }
  Value Get(const Type& type, EnvKey key) const;

  bool ContainKey(EnvKey key) const { return _values.contains(key); }
  void Remove(EnvKey key) { _values.erase(key); }

  auto begin() const { return _values.begin(); }
  auto end() const { return _values.end(); }

  static void Describe(TypeBuilder<Env>& type);

 private:
  std::map<EnvKey, Value> _values;
};

}  // namespace ObelModel
