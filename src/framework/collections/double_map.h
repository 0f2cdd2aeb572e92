#pragma once

#include <functional>
#include <unordered_map>
#include <vector>

#include "framework/model.h"

namespace ObelModel {

/// A one-to-one map that can be read in both directions. It never holds a null pointer.
template <class K, class V>
class DoubleMap {
 public:
  DoubleMap() = default;
  explicit DoubleMap(size_t capacity) : _kv(capacity), _vk(capacity) {}

  bool ContainsKey(const K& key) const { return _kv.contains(key); }
  bool ContainsValue(const V& value) const { return _vk.contains(value); }
  /// The two need not be partners.
  bool Contains(const K& key, const V& value) const { return ContainsKey(key) && ContainsValue(value); }

  /// The default value when there is no partner.
  V GetValueByKey(const K& key) const { return ContainsKey(key) ? _kv.at(key) : V(); }
  K GetKeyByValue(const V& value) const { return ContainsValue(value) ? _vk.at(value) : K(); }

  std::vector<K> Keys() const { return KeysOf(_kv); }
  std::vector<V> Values() const { return KeysOf(_vk); }
  void ForEach(const std::function<void(const K&, const V&)>& action) const {
    if (!action) return;
    for (const auto& [key, value] : _kv) action(key, value);
  }

  /// Does nothing when either is null or already has a partner.
  void Add(const K& key, const V& value) {
    if (IsNull(key) || IsNull(value) || ContainsKey(key) || ContainsValue(value)) return;
    _kv.emplace(key, value);
    _vk.emplace(value, key);
  }
  void RemoveByKey(const K& key) {
    if (const auto entry = _kv.extract(key)) _vk.erase(entry.mapped());
  }
  void RemoveByValue(const V& value) {
    if (const auto entry = _vk.extract(value)) _kv.erase(entry.mapped());
  }
  void Clear() {
    _kv.clear();
    _vk.clear();
  }

 private:
  template <class T>
  static bool IsNull(const T& item) {
    if constexpr (requires { *item; }) {
      return !item;
    } else {
      return false;
    }
  }

  template <class T, class Partner>
  static std::vector<T> KeysOf(const std::unordered_map<T, Partner>& map) {
    std::vector<T> keys;
    for (const auto& entry : map) keys.push_back(entry.first);
    return keys;
  }

  std::unordered_map<K, V> _kv;
  std::unordered_map<V, K> _vk;
};

}  // namespace ObelModel
