#pragma once

#include <algorithm>
#include <deque>
#include <map>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/errors.h"
#include "framework/model.h"

namespace ObelModel {

/// A map from a key to a list of values, which keeps their order and may hold one twice. The memory of a removed
/// key's list serves the next new key. Use it as `MultiMap` or `UnOrderMultiMap`.
template <class Dictionary>
class BasicMultiMap {
 public:
  using Key = Dictionary::key_type;
  using List = Dictionary::mapped_type;
  using Element = List::value_type;

  /// The number of keys.
  int Count() const { return static_cast<int>(_dictionary.size()); }
  bool ContainsKey(const Key& key) const { return _dictionary.contains(key); }
  bool Contains(const Key& key, const Element& value) const {
    const List* list = (*this)[key];
    return list && std::ranges::find(*list, value) != list->end();
  }

  /// The key's own list, which lasts until the key is removed; null for an absent key.
  const List* operator[](const Key& key) const {
    const auto entry = _dictionary.find(key);
    return entry != _dictionary.end() ? &entry->second : nullptr;
  }
  List* operator[](const Key& key) { return const_cast<List*>(std::as_const(*this)[key]); }

  /// A copy of the key's list; empty for an absent key.
  List GetAll(const Key& key) const {
    const List* list = (*this)[key];
    return list ? *list : List();
  }
  /// The key's first value, or the default value when it has none.
  Element GetOne(const Key& key) const {
    const List* list = (*this)[key];
    return list && !list->empty() ? list->front() : Element();
  }
  /// Throws `InvalidOperationError` when the map is empty.
  const Dictionary::value_type& First() const {
    if (_dictionary.empty()) throw InvalidOperationError("The map is empty.");
    return *_dictionary.begin();
  }
  const Dictionary& GetDictionary() const { return _dictionary; }

  void Add(const Key& key, Element value) {
    const auto [entry, isNew] = _dictionary.try_emplace(key);
    if (isNew) entry->second = FetchList();
    entry->second.push_back(std::move(value));
  }

  /// Removes the first such value, and with the last value its key.
  bool Remove(const Key& key, const Element& value) {
    if (!Contains(key, value)) return false;
    List& list = *(*this)[key];
    list.erase(std::ranges::find(list, value));
    if (list.empty()) Remove(key);
    return true;
  }
  bool Remove(const Key& key) {
    auto entry = _dictionary.extract(key);
    if (entry) RecycleList(entry.mapped());
    return !entry.empty();
  }

 protected:
  List FetchList() {
    if (_spareLists.empty()) return {};
    List list = std::move(_spareLists.front());
    _spareLists.pop_front();
    return list;
  }
  void RecycleList(List& list) {
    if (_spareLists.size() == MostSpareLists) return;
    list.clear();
    _spareLists.push_back(std::move(list));
  }

  Dictionary _dictionary;

 private:
  static constexpr size_t MostSpareLists = 101;

  std::deque<List> _spareLists;
};

/// A multimap whose keys are in ascending order.
template <class T, class K>
class MultiMap : public BasicMultiMap<std::map<T, std::vector<K>>> {
 public:
  T FirstKey() const { return this->First().first; }
  void Clear() { this->_dictionary.clear(); }
};

/// A multimap whose keys are hashed.
template <class T, class K>
class UnOrderMultiMap : public BasicMultiMap<std::unordered_map<T, std::vector<K>>> {
 public:
  void Clear() {
    for (auto& entry : this->_dictionary) this->RecycleList(entry.second);
    this->_dictionary.clear();
  }
};

}  // namespace ObelModel
