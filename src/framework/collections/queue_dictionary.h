#pragma once

#include <deque>
#include <unordered_map>

#include "engine/core/errors.h"
#include "framework/model.h"

namespace ObelModel {

/// A map that remembers the order in which its keys were added.
template <class T, class K>
class QueueDictionary {
 public:
  int Count() const { return static_cast<int>(_list.size()); }
  bool ContainsKey(const T& key) const { return _dictionary.contains(key); }

  /// Throws `KeyNotFoundError`.
  const K& operator[](const T& key) const {
    if (!ContainsKey(key)) throw KeyNotFoundError("The key is not in the queue.");
    return _dictionary.at(key);
  }
  /// Both throw `IndexOutOfRangeError` when the queue is empty.
  const T& FirstKey() const { return Engine::At(_list, 0); }
  const K& FirstValue() const { return (*this)[FirstKey()]; }

  /// Throws `ArgumentError` for a key that is already there.
  void Enqueue(const T& key, K value) {
    if (!_dictionary.try_emplace(key, std::move(value)).second) throw ArgumentError("The key is already in the queue.");
    _list.push_back(key);
  }
  /// Drops the oldest entry, if there is one.
  void Dequeue() {
    if (_list.empty()) return;
    _dictionary.erase(_list.front());
    _list.pop_front();
  }
  void Remove(T key) {
    if (_dictionary.erase(key) > 0) std::erase(_list, key);
  }
  void Clear() {
    _list.clear();
    _dictionary.clear();
  }

 private:
  std::deque<T> _list;
  std::unordered_map<T, K> _dictionary;
};

}  // namespace ObelModel
