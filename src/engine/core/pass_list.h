#pragma once

#include <cstddef>
#include <utility>
#include <vector>

namespace Engine {

/// The place that a member of no list of places keeps, such as one of no `PassList`.
inline constexpr size_t NoPlace = static_cast<size_t>(-1);

/// What a pass in every frame visits, in the order in which each joined. Each member keeps its place in its field
/// `Place`, so that leaving costs no search. One that leaves leaves a null, so that a pass under way is neither
/// disturbed nor made to skip the one after it; `CloseGaps`, between passes, moves the others down.
template <class T, size_t T::* Place>
class PassList {
 public:
  /// Includes the nulls until the gaps are closed.
  size_t Size() const { return _members.size(); }
  /// Null where a member has left.
  T* operator[](size_t place) const { return _members[place]; }
  bool HasGaps() const { return _hasGaps; }

  void Add(T& member) {
    member.*Place = _members.size();
    _members.push_back(&member);
  }

  /// Does nothing for one that is not a member.
  void Remove(T& member) {
    const size_t place = member.*Place;
    if (place >= _members.size() || _members[place] != &member) return;
    _members[place] = nullptr;
    member.*Place = NoPlace;
    _hasGaps = true;
  }

  /// Visits those that were members when the pass began and still are; those that join meanwhile wait for the next
  /// pass. By place, since a visit may add members, which moves the list.
  void ForEach(auto&& visit) const {
    for (size_t place = 0, count = _members.size(); place < count; ++place) {
      if (T* member = _members[place]) visit(*member);
    }
  }

  void CloseGaps() {
    CloseGaps([](size_t, size_t) {});
  }

  /// `moved(from, to)` hears of each member that keeps its place or moves down, for a caller that keeps something
  /// beside each place.
  void CloseGaps(auto&& moved) {
    size_t kept = 0;
    for (size_t place = 0; place < _members.size(); ++place) {
      T* member = _members[place];
      if (!member) continue;
      moved(place, kept);
      member->*Place = kept;
      _members[kept++] = member;
    }
    _members.resize(kept);
    _hasGaps = false;
  }

 private:
  std::vector<T*> _members;
  bool _hasGaps = false;
};

}  // namespace Engine
