#pragma once

#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "sdk/cloud/records/byte_converter.h"
#include "sdk/cloud/records/zentor_buffer_base.h"

namespace Nimbex {

/// Makes the fresh elements that lists, maps and absent records are read into.
namespace BasicClassTypeUtil {

template <class T>
T CreateObject() {
  return T();
}

template <class List>
auto CreateListItem() {
  return CreateObject<typename List::value_type>();
}

}  // namespace BasicClassTypeUtil

/// Turns bytes, which it does not copy or own, back into the fields of records.
///
/// At the end of the bytes a read succeeds: integers, texts, byte arrays and maps keep their value, and the other
/// kinds become zero or empty. Bytes that end inside a field, or cannot hold what a count promises, throw
/// `FormatError`.
class ZentorBufferReader {
 public:
  ZentorBufferReader() = default;
  explicit ZentorBufferReader(ByteView buffer)
      : _start(buffer.data()), _next(buffer.data()), _end(buffer.data() + buffer.size()) {}

  void Reset() { *this = {}; }
  void ResetPosition() { _next = _start; }
  bool IsEof() const { return _next >= _end; }

  /// Returns the number read, which is 0 at the end.
  template <WireInteger T>
  T Read(T& number) {
    if (Remaining() < sizeof(T)) [[unlikely]] {
      if (IsEof()) return 0;
      Fail("The bytes end inside a field.");
    }
    T bigEndian;
    std::memcpy(&bigEndian, _next, sizeof(T));
    _next += sizeof(T);
    return number = ByteConverter::ReverseEndian(bigEndian);
  }
  bool Read(bool& flag) { return flag = Next<uint8_t>() != 0; }
  template <WireEnum T>
  T Read(T& member) {
    return member = static_cast<T>(Next<int32_t>());
  }

  /// A count below 1 leaves the target as it is.
  void Read(std::string& text) {
    if (const ByteView run = TakeRun(); !run.empty()) text = AsText(run);
  }
  void Read(Bytes& bytes);
  /// Copies a byte array that is shorter than `buf` and returns its length. A longer one is skipped and gives 0.
  int ReadArray(std::span<uint8_t> buf);

  void Read(ZentorBufferBase& record) {
    record.BeforeDecode(*this);
    record.ReadFrom(*this);
  }
  /// The wire has no mark for an absent record, so one is always read.
  template <WireRecord T>
  void Read(std::optional<T>& record) {
    if (!record) record = BasicClassTypeUtil::CreateObject<T>();
    ReadElement(*record);
  }

  template <class T>
  void Read(std::vector<T>& list) {
    const int count = ReadCount();
    list.clear();
    list.reserve(count);
    // Each element is made in place, as `CreateListItem` makes it, and taken back out when its read fails.
    for (int i = 0; i < count; ++i) {
      try {
        ReadElement(list.emplace_back());
      } catch (...) {
        list.pop_back();
        throw;
      }
    }
  }
  /// Decodes into the records that the list already holds, and returns how many that were.
  template <WireRecord T>
  int ReadList(std::vector<T>& list, int count) {
    int read = 0;
    for (; read < count && read < std::ssize(list); ++read) ReadElement(list[read]);
    return read;
  }
  template <WireRecord T>
  int ReadList(std::vector<T>& list) {
    return ReadList(list, ReadCount());
  }

  /// A count below 1 leaves the map as it is. A repeated key throws.
  template <class Key, class Mapped>
  void Read(std::map<Key, Mapped>& map) {
    std::map<Key, Mapped> entries;
    for (int left = ReadCount(); left > 0; --left) {
      auto key = BasicClassTypeUtil::CreateObject<Key>();
      auto mapped = BasicClassTypeUtil::CreateObject<Mapped>();
      ReadElement(key);
      ReadElement(mapped);
      if (!entries.emplace(std::move(key), std::move(mapped)).second) Fail("A map repeats a key.");
    }
    if (!entries.empty()) map = std::move(entries);
  }

  /// Inlined into `ReadFrom`, where the fields are at known places in the record rather than in registers.
  [[gnu::always_inline]] void ReadFields(auto&... fields) { (Read(fields), ...); }

  /// Reads the count of a list, a negative one as 0. The remaining bytes must reach into the last element, given that
  /// each takes at least `elementSize`; so a forged count cannot exhaust memory.
  int ReadCount(size_t elementSize = 1) {
    const int32_t count = Next<int32_t>();
    if (count < 1) return 0;
    if ((count - 1) * elementSize >= Remaining()) Fail("A count exceeds the bytes that remain.");
    return count;
  }

 private:
  [[noreturn]] static void Fail(const char* reason);

  size_t Remaining() const { return _end - _next; }

  /// Reads a value that a list or an optional holds. A record there is exactly a `T`, so its hooks are called without
  /// a look-up.
  template <class T>
  void ReadElement(T& element) {
    if constexpr (WireRecord<T>) {
      element.T::BeforeDecode(*this);
      element.T::ReadFrom(*this);
    } else {
      Read(element);
    }
  }

  template <class T>
  T Next() {
    T number = 0;
    return Read(number);
  }

  ByteView Take(size_t size) {
    if (size > Remaining()) Fail("The bytes end inside a field.");
    const ByteView run(_next, size);
    _next += size;
    return run;
  }

  ByteView TakeRun() { return Take(std::max(Next<int32_t>(), 0)); }

  // Pointers rather than a span and an offset: a record's integer fields, written between two reads, cannot alias
  // them, so the compiler keeps them in registers across a whole record.
  const uint8_t* _start = nullptr;
  const uint8_t* _next = nullptr;
  const uint8_t* _end = nullptr;
};

}  // namespace Nimbex
