#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <functional>
#include <limits>
#include <string>

#include "engine/core/global.h"
#include "engine/core/random.h"
#include "engine/core/reflection.h"
#include "engine/core/text.h"
#include "framework/model.h"

namespace ObelModel {

/// A number of type `T` that a memory scanner does not find: it is stored as a `KVType` word, masked with a key that
/// each class `DType` draws once a run, and moves to another slot with every write. It converts to and from `T`, and
/// reads 0 until it is given a value. This deters cheating; it is no encryption.
template <class T, class KVType, class DType>
class EncryptTypeBase {
 public:
  EncryptTypeBase() { _values[_index] = EncodeValue(0, Key()); }
  EncryptTypeBase(T value) { SetValue(value); }
  operator T() const { return GetValue(); }

  static DType Box(T value) { return DType(value); }
  /// 0 for null.
  static T Unbox(const DType* masked) { return masked ? masked->GetValue() : 0; }

  T GetValue() const { return DecodeValue(_values[_index], Key()); }
  void SetValue(T value) {
    _index = (_index + 1) % _values.size();
    _values[_index] = EncodeValue(value, Key());
  }

  /// Identity: two wrappers of one value are not equal.
  bool Equals(const DType& other) const { return this == &other; }
  size_t GetHashCode() const { return std::hash<T>()(GetValue()); }
  std::string ToString() const { return Format("{0}", GetValue()); }

  static void Describe(TypeBuilder<DType>& type) {
    type.template Constructor<T>()
        .Method("GetValue", &DType::GetValue)
        .Method("SetValue", &DType::SetValue)
        .Method("ToString", &DType::ToString);
  }

 private:
  struct ClassKey {
    const KVType Word = GetInitKey(Random::Range(1, std::numeric_limits<int>::max()));
  };

  static KVType Key() { return Global<ClassKey>::Get().Word; }
  static KVType GetInitKey(int seed) { return static_cast<KVType>(seed); }
  static KVType EncodeValue(T value, KVType key) { return static_cast<KVType>(std::bit_cast<KVType>(value) ^ key); }
  static T DecodeValue(KVType word, KVType key) { return std::bit_cast<T>(static_cast<KVType>(word ^ key)); }

  std::array<KVType, 3> _values{};
  size_t _index = 0;
};

// clang-format off
class EncryptByte   : public EncryptTypeBase<uint8_t,  uint8_t,  EncryptByte>   { using EncryptTypeBase::EncryptTypeBase; };
class EncryptSByte  : public EncryptTypeBase<int8_t,   int8_t,   EncryptSByte>  { using EncryptTypeBase::EncryptTypeBase; };
class EncryptShort  : public EncryptTypeBase<int16_t,  int16_t,  EncryptShort>  { using EncryptTypeBase::EncryptTypeBase; };
class EncryptUShort : public EncryptTypeBase<uint16_t, uint16_t, EncryptUShort> { using EncryptTypeBase::EncryptTypeBase; };
class EncryptInt    : public EncryptTypeBase<int32_t,  int32_t,  EncryptInt>    { using EncryptTypeBase::EncryptTypeBase; };
class EncryptUInt   : public EncryptTypeBase<uint32_t, uint32_t, EncryptUInt>   { using EncryptTypeBase::EncryptTypeBase; };
class EncryptLong   : public EncryptTypeBase<int64_t,  int64_t,  EncryptLong>   { using EncryptTypeBase::EncryptTypeBase; };
class EncryptULong  : public EncryptTypeBase<uint64_t, uint64_t, EncryptULong>  { using EncryptTypeBase::EncryptTypeBase; };
class EncryptFloat  : public EncryptTypeBase<float,    uint32_t, EncryptFloat>  { using EncryptTypeBase::EncryptTypeBase; };
class EncryptDouble : public EncryptTypeBase<double,   uint64_t, EncryptDouble> { using EncryptTypeBase::EncryptTypeBase; };
// clang-format on

}  // namespace ObelModel
